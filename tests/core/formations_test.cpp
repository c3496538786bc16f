/*
 * Checks how numeric records become the text shown to the player, and the arithmetic beneath.
 * Value records hold a number and a percentage flag, increment records add growth per level, and
 * text records put their list of values into numbered placeholders. Percentages are stored as
 * fractions and multiplied by 100 only for display. Edge cases cover signs, the limits of integer
 * types, short value lists and missing placeholder values.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/BuffValue.h"
#include "core/BuffValueFormation.h"
#include "core/StringFormation.h"
#include "core/StringFormationLong.h"
#include "core/StringValueIncrement.h"
#include "core/ValueFormation.h"
#include "core/ValueFormationLong.h"
#include "core/ValueIncrement.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
using engine::LogLevel;
using Formations = engine::testing::Fixture;

TEST_F(Formations, DisplayedValues) {
  struct Case {
    const char* what;
    std::string shown, expected;
  };
  // Stored as 0.15; the true flag makes the display multiply by 100 and append the percent sign,
  // giving "15%".
  const ValueFormation fifteenPercent(0.15f, true);
  // Separates the sign options: Never drops the minus, Auto and Always keep it, and AlwaysPositive
  // turns -3 into "+3".
  const ValueFormation minusThree(-3, false);
  // Arguments are base value, percentage flag, growth and interval. At level 2 this gives 0.1 + 2
  // x 0.05 = 0.2, shown as "+20%"; without a level the base alone is shown.
  const ValueIncrement growing(0.1f, true, 0.05f, 1);
  const Case cases[] = {
      {"percentage", fifteenPercent.getDisplayedValue(SignOption::Auto), "15%"},
      {"percentage signed", fifteenPercent.getDisplayedValue(SignOption::Always), "+15%"},
      {"negative Never", minusThree.getDisplayedValue(SignOption::Never), "3"},
      {"negative Auto", minusThree.getDisplayedValue(SignOption::Auto), "-3"},
      {"negative Always", minusThree.getDisplayedValue(SignOption::Always), "-3"},
      {"negative AlwaysPositive", minusThree.getDisplayedValue(SignOption::AlwaysPositive), "+3"},
      {"fraction", ValueFormation(2.5f, false).getDisplayedValue(SignOption::Auto), "2.5"},
      {"long percentage", ValueFormationLong(12, true).getDisplayedValue(SignOption::Auto), "1200%"},
      {"long Never", ValueFormationLong(-7, false).getDisplayedValue(SignOption::Never), "7"},
      {"long past 2^53", ValueFormationLong(std::int64_t{1} << 40, false).getDisplayedValue(SignOption::Auto),
       "1099511627776"},
      {"increment at level", growing.getDisplayedValue(2, SignOption::Always), "+20%"},
      {"increment itself", growing.getDisplayedIncrementValue(SignOption::Always), "+5%"},
      {"increment record without level", growing.getDisplayedValue(SignOption::Auto), "10%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;

  // A product past the 64-bit range is written from doubles, not wrapped.
  const std::string huge =
      ValueFormationLong(std::numeric_limits<std::int64_t>::max(), true).getDisplayedValue(SignOption::Auto);
  // The largest 64-bit value times 100 is about 9.22e20. Only the leading digits are compared,
  // because a double cannot hold all of them.
  EXPECT_EQ(huge.substr(0, 6), "922337") << huge;
  EXPECT_EQ(huge.back(), '%');

  EXPECT_EQ(fifteenPercent.displayingMultiplier(), 100.f);
  EXPECT_EQ(minusThree.displayingMultiplier(), 1.f);
  EXPECT_EQ(minusThree.getPercentageSuffix(), "");
  EXPECT_EQ(ValueFormationLong(1, true).displayingMultiplier(), 100);
  // valueInt cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. Converting a float outside the
  // int range, or NaN, is undefined in C++, so those inputs need the fixed results checked below:
  // the largest int and 0.
  EXPECT_EQ(ValueFormation(2.9f, false).valueInt(), 2);
  EXPECT_EQ(ValueFormation(-2.9f, false).valueInt(), -2);
  EXPECT_EQ(ValueFormation(3e9f, false).valueInt(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ValueFormation(std::numeric_limits<float>::quiet_NaN(), false).valueInt(), 0);
}

TEST_F(Formations, IncrementGrowsByWholeIntervals) {
  EXPECT_EQ(ValueIncrement().incrementInterval, 1);
  struct Case {
    int interval, level;
    float value;
  };
  // The level is divided by the interval as whole numbers, and the quotient times 2 is added to
  // 10. Interval 3 at level 7 gives 10 + 2 x 2 = 14; at level 2 the quotient is 0 and the value
  // stays 10. Interval 0 means no growth instead of a division by zero.
  const Case cases[] = {
      {3, 7, 14},   {3, 2, 10},  {3, 3, 12},   {1, 5, 20},  {5, 4, 10}, {5, 5, 12},
      {5, 9, 12},   {5, 10, 14}, {-1, 3, 4},   {0, 50, 10}, {0, 0, 10}, {3, -7, 6},  // cut toward zero
      {1, 0, 10},
  };
  for (const Case& c : cases) {
    ValueIncrement v(10, false, 2, c.interval);
    EXPECT_FLOAT_EQ(v.getValue(c.level), c.value) << "interval " << c.interval << " level " << c.level;
  }
  ValueIncrement lowest(10, false, 1, -1);
  // The lowest int divided by -1 is 2147483648, one more than an int can hold, so the quotient
  // must be formed in a wider type.
  EXPECT_FLOAT_EQ(lowest.getValue(std::numeric_limits<std::int32_t>::min()), 10 + 2147483648.f);
  // Level 4 with interval 2 makes two steps: 0.15 + 2 x 0.05 = 0.25. The factor of 100 belongs to
  // the display functions, not to getValue.
  ValueIncrement percent(0.15f, true, 0.05f, 2);
  EXPECT_FLOAT_EQ(percent.getValue(4), 0.25f) << "values stay fractions";
}

TEST_F(Formations, TextRecordsFillTheirContent) {
  StringFormation attack;
  attack.content = "Attack +{0} and {1}";
  attack.listValue = {ValueFormation(0.15f, true), ValueFormation(5, false)};
  EXPECT_EQ(attack.getFormattedContent(), "Attack +15% and 5");
  // Each value gets its own colour and size tags around the finished text, percent sign included.
  // The size defaults to 100%.
  EXPECT_EQ(attack.getHighlightedContentPercentage("#FF0000"),
            "Attack +<color=#FF0000><size=100%>15%</size></color> and <color=#FF0000><size=100%>5</size></color>");
  EXPECT_FLOAT_EQ(attack.firstValue(), 0.15f);
  EXPECT_FLOAT_EQ(attack.secondValue(), 5);

  StringFormation empty;
  // Doubled braces stand for literal ones and come out single, even with no values to fill in.
  empty.content = "No values {{here}}";
  EXPECT_EQ(empty.getFormattedContent(), "No values {here}");
  EXPECT_EQ(empty.firstValue(), 0);
  EXPECT_EQ(empty.secondValue(), 0);
  empty.listValue = {ValueFormation(4, false)};
  // With one value in the list, asking for the second gives 0 instead of reading past the end.
  EXPECT_EQ(empty.secondValue(), 0);

  StringFormationLong gold;
  gold.content = "{0} gold";
  gold.listValue = {ValueFormationLong(12, true)};
  EXPECT_EQ(gold.getFormattedContentPercentage(), "1200% gold");
  EXPECT_EQ(gold.getHighlightedContent(""), "<size=100%>1200%</size> gold");

  // The highlighted variant always writes with Auto.
  StringValueIncrement slow;
  slow.content = "Speed {0}";
  // At level 4 with interval 2 the value is -3 + 2 x -1 = -5, which the sign options then write as
  // "+5" or "-5".
  slow.listValue = {ValueIncrement(-3, false, -1, 2)};
  EXPECT_EQ(slow.getFormattedContent(4, SignOption::AlwaysPositive), "Speed +5");
  EXPECT_EQ(slow.getFormattedContent(4, SignOption::Always), "Speed -5");
  EXPECT_EQ(slow.getHighlightedContent(4, "#00FF00", 1.5f), "Speed <color=#00FF00><size=150%>-5</size></color>");

  BuffValueFormation buffs;
  buffs.content = "{0} / {1}";
  // A pair with a non-zero value is shown by that value, so (5, 0.2) reads "5". The percentage is
  // shown for (0, 0.25), whose value is 0.
  buffs.listValue = {BuffValue(5, 0.2f), BuffValue(0, 0.25f)};
  EXPECT_EQ(buffs.getFormattedContent(SignOption::Auto), "5 / 25%");
  EXPECT_EQ(buffs.getFormattedContent(SignOption::Always), "+5 / +25%");
  EXPECT_EQ(buffs.firstValue(), BuffValue(5, 0.2f));
  EXPECT_EQ(BuffValueFormation().firstValue(), BuffValue::zero);

  // A placeholder without its value is a format error: logged, left as written.
  attack.listValue.pop_back();
  EXPECT_EQ(attack.getFormattedContent(), "Attack +15% and {1}");
  EXPECT_EQ(log().expect(LogLevel::Error, "bad placeholder"), 1);
}

TEST_F(Formations, BuffValuePairs) {
  const BuffValue a(10, 0.5f), b(1, 0.1f);
  EXPECT_EQ(a + b, BuffValue(11, 0.6f));
  EXPECT_EQ(-a, BuffValue(-10, -0.5f));
  // The percentage scales the pair's own value: 10 x (1 + 0.5) = 15.
  EXPECT_FLOAT_EQ(a.finalValue(), 15);
  EXPECT_FLOAT_EQ(BuffValue(10, 0).availableValue(), 10);
  // Here the percentage wins when it is not 0, unlike the text above, where the value came first.
  EXPECT_FLOAT_EQ(a.availableValue(), 0.5f);
  EXPECT_TRUE(a.isAvailableValuePercentage());
  EXPECT_FALSE(BuffValue(10, 0).isAvailableValuePercentage());
  BuffValue c = a;
  // Resets a copy, since a is still needed for the text check below.
  c.reset();
  EXPECT_EQ(c, BuffValue::zero);
  EXPECT_EQ(a.toString(), "(value 10, percent 0.5)");
}

}  // namespace
