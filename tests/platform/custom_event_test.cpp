/*
 * Checks how a CustomEvent turns into its ordered entries and into JSON text. Blank names and
 * unset maps are left out, while under the number tags a text logged under the number key is sent
 * as a number. The tests on logs build their event with tagged() and take the last dictionary
 * entry, which is where the logs end up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/JsonFields.h"
#include "engine/CommaLocale.h"
#include "engine/testing/Fixture.h"
#include "platform/Texts.h"
#include "platform/sdk/CustomEvent.h"

namespace {
using namespace game;
using engine::LogLevel;
using CustomEventTest = engine::testing::Fixture;

std::string numberKey() { return std::string(Texts::customEventNumberKey); }

// Besides the entry under test, the logs hold a "note" whose text also reads as a number, to show
// that the conversion touches the number key alone.
CustomEvent tagged(std::string_view tag, JsonValue logged) {
  CustomEvent e;
  e.eventName = "ev";
  e.eventTag = std::string(tag);
  e.logs = JsonObject{{numberKey(), std::move(logged)}, {"note", "1.5"}};
  return e;
}

TEST_F(CustomEventTest, TheMapHoldsTheSetFieldsInTheirOrder) {
  CustomEvent e;
  e.eventName = " \t";  // blank: no name entry
  e.eventTag = "tag";
  e.callbackId = "cb";
  e.partnerParameter = JsonObject{};  // empty, still written
  e.revenue = JsonObject{{"usd", 0.25}};
  EXPECT_EQ(e.ToJson(), R"({"eventTag":"tag","callbackId":"cb","partnerParameter":{},"revenue":{"usd":0.25}})");

  CustomEvent bare;
  bare.eventTag = std::nullopt;
  EXPECT_EQ(bare.ToJson(), "{}");  // defaults are blank, maps unset

  // The tag is left at its default, which is blank, so it has no entry in the text below.
  CustomEvent full;
  full.eventName = "n";
  full.callbackParameter = JsonObject{{"a", JsonValue::Array{1, "x", nullptr}}};
  full.logs = JsonObject{{"k", JsonObject{{"deep", true}}}};
  EXPECT_EQ(full.ToJson(), R"({"eventName":"n","callbackParameter":{"a":[1,"x",null]},"logs":{"k":{"deep":true}}})");
}

TEST_F(CustomEventTest, NumberTagsTurnTheNumberTextIntoANumber) {
  for (std::string_view tag : Texts::customEventNumberTags) {
    SCOPED_TRACE(tag);
    struct Case {
      JsonValue logged;
      std::optional<JsonValue> sent;  // none: left out
      int errorLines;
    } cases[] = {
        {"0.1", 0.1, 0},           // a text that reads as a number becomes it
        {"1,250.5", 1250.5, 0},    // thousands separators allowed
        {"abc", std::nullopt, 1},  // unreadable: logged and left out
        {"", std::nullopt, 1},
        {5, 5, 0},                 // already a number: copied
        {nullptr, nullptr, 0},     // not a text: copied
    };
    for (const Case& c : cases) {
      log().clear();
      // The logs are the last entry written, hence back(). The object is copied, so it stays
      // usable once the dictionary is gone.
      JsonObject sent = *tagged(tag, c.logged).ToDictionary().back().value.object();
      JsonObject expected;
      // For "abc" the key is missing altogether and only "note" is expected; for a logged null the
      // key is there and holds null.
      if (c.sent) expected.push_back({numberKey(), *c.sent});
      expected.push_back({"note", "1.5"});  // another key's text stays a text
      EXPECT_EQ(sent, expected);
      EXPECT_EQ(log().expect(LogLevel::Error, "is not a number"), c.errorLines);
    }
  }
}

TEST_F(CustomEventTest, OtherTagsKeepTheLogsAsTheyAre) {
  for (const char* tag : {"other", "AD_REVENUE", ""}) {
    auto logs = tagged(tag, "0.1").ToDictionary().back();
    EXPECT_EQ(logs.key, Texts::customEventLogsKey);
    EXPECT_EQ(logs.value, (JsonObject{{numberKey(), "0.1"}, {"note", "1.5"}})) << tag;
  }
}

TEST_F(CustomEventTest, NumbersReadTheSameUnderACommaDecimalLocale) {
  const CustomEvent e = tagged(Texts::customEventNumberTags[0], "0.1");
  std::string text;
  bool active;
  {
    // A reader that followed this locale would stop at the dot and take "0.1" as 0. The block ends
    // the locale before anything is compared or skipped, so active and text are carried out of it.
    engine::testing::CommaLocale comma;
    active = comma.active();
    text = e.ToJson();
  }
  if (!active) GTEST_SKIP() << "no comma-decimal C locale could be installed or compiled";
  EXPECT_EQ(text, R"({"eventName":"ev","eventTag":")" + std::string(Texts::customEventNumberTags[0]) +
                      R"(","logs":{"value":0.1,"note":"1.5"}})");
}

}  // namespace
