#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/JsonFields.h"
#include "engine/testing/Fixture.h"
#include "platform/sdk/SdkResultReaders.h"

namespace {
using namespace game;
using ReadersTest = engine::testing::Fixture;

const std::string longDigits(5000, '9');
const std::string deepArray = std::string(100000, '[') + std::string(100000, ']');

TEST_F(ReadersTest, PermissiveInt32AcceptsEveryFormOfTheRuleAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},
      {" \t1,000\n ", 1000},          // blanks around, thousands separator
      {"1,2,3", 123},                 // separators are not checked for grouping
      {"-5", -5},                     // leading sign
      {"5-", -5},                     // trailing sign
      {"+5", 5},
      {"(5)", -5},                    // parentheses for a negative number
      {"( 5 )", -5},
      {"7.000", 7},                   // decimal point followed only by zeros
      {"7.", 7},
      {"1e3", 1000},                  // exponent
      {"1.5e1", 15},                  // an exponent that makes the fraction whole
      {"2500e-2", 25},
      {"\xC2\xA4" "12", 12},          // currency sign before
      {"12\xC2\xA4", 12},             // and after
      {"-\xC2\xA4" "12", -12},
      {"0", 0},
      {"-0", 0},
      {"2147483647", 2147483647},     // the bounds
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},   // one past them
      {"-2147483649", std::nullopt},
      {"2,147,483,648", std::nullopt},
      {"1.5", std::nullopt},          // a real fraction
      {"15e-1", std::nullopt},
      {"1e99999999999", std::nullopt},  // a huge exponent neither loops nor overflows
      {"0e99999999999", 0},
      {"(-5)", std::nullopt},          // two signs
      {"--5", std::nullopt},
      {"5-+", std::nullopt},
      {",5", std::nullopt},            // a separator needs a digit before it
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"$5", std::nullopt},            // only the culture-free currency sign
      {"5 5", std::nullopt},
      {"0x10", std::nullopt},
      {longDigits, std::nullopt},      // a long run of digits
      {"000000000000000000000000000042", 42},  // leading zeros do not count against the range
      {std::string("4\0" "2", 3), std::nullopt},  // embedded NUL
      {"4\xFF" "2", std::nullopt},     // invalid UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(sdk::readAnyInt32(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(ReadersTest, StrictInt64ReadsOnlyADecimalIntegerInRange) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"123", 123},
      {" -77 ", -77},                                     // blanks around and a sign
      {"+9", 9},
      {"9223372036854775807", INT64_MAX},                 // the bounds, exact
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},              // one past them
      {"-9223372036854775809", std::nullopt},
      {"1,000", std::nullopt},                            // none of the permissive forms
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"(5)", std::nullopt},
      {"5-", std::nullopt},
      {"", std::nullopt},
      {longDigits, std::nullopt},
      {std::string("1\0" "2", 3), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sdk::readInt64(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(ReadersTest, TextMapKeepsOrderAndNullsAndRefusesAnyOtherValue) {
  struct Case {
    std::string text;
    std::optional<TextMap> map;
  } cases[] = {
      {"{}", TextMap{}},
      {R"({"b":"1","a":null})", TextMap{{"b", "1"}, {"a", std::nullopt}}},  // order of the text, null kept
      {R"( {"k" : "v"} )", TextMap{{"k", "v"}}},
      {R"({"a":"x","b":1})", std::nullopt},    // a number value: no partial map
      {R"({"a":["x"]})", std::nullopt},        // an array value
      {R"({"a":{"b":"c"}})", std::nullopt},    // a nested object
      {R"({"a":true})", std::nullopt},
      {R"(["a","b"])", std::nullopt},          // no object
      {"null", std::nullopt},
      {"\"text\"", std::nullopt},
      {"", std::nullopt},
      {R"({"a":"x")", std::nullopt},           // broken JSON
      {R"({"a":"x"} trailing)", std::nullopt},
      {"{\"a\":\"\xC3\x28\"}", std::nullopt},  // invalid UTF-8
      {std::string("{\"a\":\"x\0\"}", 10), std::nullopt},  // embedded NUL
      {deepArray, std::nullopt},               // deep nesting refused before parsing
      {"{\"a\":" + std::string(70, '[') + std::string(70, ']') + "}", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(sdk::readTextMap(c.text, why), c.map) << c.text.substr(0, 40);
    EXPECT_EQ(why.empty(), c.map.has_value()) << c.text.substr(0, 40);
  }
}

TEST_F(ReadersTest, EventNumbersReadInTheFixedCulture) {
  struct Case {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"0.1", 0.1},
      {" 1,234.5 ", 1234.5},  // thousands separator and blanks
      {"-2", -2.0},
      {"1e-3", 0.001},
      {".5", 0.5},
      {"0,1", 1.0},           // ',' is never a decimal point
      {"1.5-", std::nullopt}, // no trailing sign, parentheses or currency here
      {"(1)", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"1e999", std::nullopt},  // too large
      {longDigits, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sdk::readEventNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
