#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "battle/BuffValue.h"
#include "data/BuffTextFormatter.h"
#include "data/NumberFormatter.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace NF = game::NumberFormatter;
using NumberFormatterTest = engine::testing::Fixture;

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(NumberFormatterTest, SignOptions) {
  struct Case {
    double number;
    SignOption option;
    const char* text;
  };
  const Case cases[] = {
      {-5, SignOption::Auto, "-5"},
      {-5, SignOption::Never, "5"},
      {-5, SignOption::Always, "-5"},
      {-5, SignOption::AlwaysPositive, "+5"},
      {5, SignOption::Auto, "5"},
      {5, SignOption::Never, "5"},
      {5, SignOption::Always, "+5"},
      {5, SignOption::AlwaysPositive, "+5"},
      {0, SignOption::Auto, "0"},
      {0, SignOption::Never, "0"},
      {0, SignOption::Always, "+0"},
      {0, SignOption::AlwaysPositive, "+0"},
      {-2.345, SignOption::Auto, "-2.35"},
      {-2.345, SignOption::Never, "2.35"},
      {-2.345, SignOption::Always, "-2.35"},
      {-2.345, SignOption::AlwaysPositive, "+2.35"},
      {-5, static_cast<SignOption>(9), "-5"},  // any other value writes like Auto
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NF::formatNumber(c.number, c.option), c.text) << c.number << " " << static_cast<int>(c.option);
    EXPECT_EQ(NF::formatNumber(static_cast<float>(c.number), c.option), c.text) << "float " << c.number;
    EXPECT_EQ(NF::formatNumber(c.number, c.option, "x", "%"), std::string("x") + c.text + "%");
  }
  EXPECT_EQ(NF::formatNumber(-5, SignOption::AlwaysPositive, "", " pts"), "+5 pts");
}

TEST_F(NumberFormatterTest, PlainForms) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {NF::formatNumber(1234567), "1234567"},
      {NF::formatNumber(std::int64_t{5000000000}), "5000000000"},
      {NF::formatNumber(0.125), "0.13"},
      {NF::formatNumber(1.5f, "$", "/s"), "$1.5/s"},
      {NF::formatNumber(-0.001), "0"},
      {NF::formatSignedNumber(3, "Lv ", ""), "Lv +3"},
      {NF::formatSignedNumber(-3.5), "-3.5"},
      {NF::formatNumberPointSingleDigit(2), "2.0"},
      {NF::formatNumberPointSingleDigit(2.25, "x"), "x2.3"},
      {NF::formatNumberPointDoubleDigit(2.5, "", "%"), "2.50%"},
      {NF::formatLevel(7, "Lv."), "Lv.7"},
      {NF::formatLevel(12), "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);

  // The same texts under a comma-decimal process locale.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(NF::formatNumber(2.5), "2.5");
  EXPECT_EQ(NF::shortenAmountLong(1500, "", 0), "1.5K");
  EXPECT_EQ(NF::shortenAmount1Bs(1000000000), "1,000,000,000");
  std::locale::global(previous);
}

TEST_F(NumberFormatterTest, ShortenedAmounts) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {NF::shortenAmountLong(999, "", 0), "999"},
      {NF::shortenAmountLong(1000, "", 0), "1K"},
      {NF::shortenAmountLong(1500, "$", 0), "$1.5K"},
      {NF::shortenAmountLong(9500, "", 10000), "9500"},
      {NF::shortenAmountLong(12500, "", 10000), "12.5K"},
      {NF::shortenAmountLong(2500000, "", 0), "2.5M"},
      {NF::shortenAmountLong(5000000, "", 10000000), "5000000"},
      {NF::shortenAmountLong(2000000000, "", 10000000), "2B"},
      {NF::shortenAmount1K(1234, ""), "1.23K"},
      {NF::shortenAmount10K(9999, ""), "9999"},
      {NF::shortenAmount10K(12500, ""), "12.5K"},
      {NF::shortenAmount100K(99999, ""), "99999"},
      {NF::shortenAmount1M(999999, ""), "999999"},
      {NF::shortenAmount1M(1500000, ""), "1.5M"},
      {NF::shortenAmount10M(2000000000, ""), "2B"},
      // doubles: below the tiers the amount is cut to a whole number and loses the prefix
      {NF::shortenAmountDouble(1500.5, "$", 1000.0), "$1.5K"},
      {NF::shortenAmountDouble(999.9, "$", 0.0), "999"},
      {NF::shortenAmountDouble(-0.5, "$", 0.0), "0"},
      {NF::shortenAmountDouble(3e9, "", 0.0), "3B"},
      // whole numbers: the one-decimal format throughout, prefix kept
      {NF::shortenAmountDouble(1500, "$", 0), "$1.5K"},
      {NF::shortenAmountDouble(999, "$", 0), "$999.0"},
      {NF::shortenAmountDouble(1500, "$", 2000), "$1500.0"},
      {NF::shortenAmountDouble(1000000, "", 0), "1.0M"},
      {NF::shortenAmountDouble(std::int64_t{2500000000}, "", 0), "2.5B"},
      {NF::shortenAmountDouble(std::int64_t{2500000000}, "", std::int64_t{3000000000}), "2500000000.0"},
      {NF::shortenAmount1Bs(1000000000), "1,000,000,000"},
      {NF::shortenAmount1Bs(1500000000, "$"), "$1.5B"},
      {NF::shortenAmount1Bs(999, "$"), "999"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(NumberFormatterTest, HighlightMarkup) {
  const Pair<std::string> gold = NF::getHighlightedPrefixSuffix("#FFD700", 1.2f);
  EXPECT_EQ(gold.value1, "<color=#FFD700><size=120%>");
  EXPECT_EQ(gold.value2, "</size></color>");
  const Pair<std::string> plain = NF::getHighlightedPrefixSuffix("", 1);
  EXPECT_EQ(plain.value1, "<size=100%>");
  EXPECT_EQ(plain.value2, "</size>");

  std::vector<std::string> values = {"5", "10%"};
  std::vector<std::string>& out = NF::getHighlightedText("#FFFFFF", values);
  EXPECT_EQ(&out, &values) << "the list given is the list returned";
  EXPECT_EQ(values, (std::vector<std::string>{"<color=#FFFFFF><size=100%>5</size></color>",
                                              "<color=#FFFFFF><size=100%>10%</size></color>"}));
  std::vector<std::string> scaled = {"x"};
  NF::getHighlightedText("", 0.8f, scaled);
  EXPECT_EQ(scaled[0], "<size=80%>x</size>");
}

TEST_F(NumberFormatterTest, BuffTexts) {
  struct Case {
    BuffValue buff;
    SignOption option;
    const char* text;
  };
  const Case cases[] = {
      {BuffValue(5, 0.2f), SignOption::Auto, "5"},  // the flat value wins
      {BuffValue(0, 0.2f), SignOption::Always, "+20%"},
      {BuffValue(0, -0.15f), SignOption::Never, "15%"},
      {BuffValue(-3, 0), SignOption::AlwaysPositive, "+3"},
      {BuffValue(0, 0), SignOption::Auto, "0%"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuffTextFormatter::getFormattedContent(c.buff, c.option), c.text);
}

}  // namespace
