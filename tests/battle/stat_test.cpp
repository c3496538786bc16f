#include <limits>

#include "battle/Stat.h"
#include "battle/StatBuilder.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
using StatTest = engine::testing::Fixture;

struct Buffs {
  float value;
  float percent;
};

TEST_F(StatTest, StatIntTruncatesOnceAfterTheProduct) {
  struct Case {
    int base;
    Buffs buff;
    int value;
  };
  const Case cases[] = {
      {7, {0, 0}, 7},                   // a new stat reads its base
      {7, {0, 0.5f}, 10},               // 10.5 cut to 10
      {7, {1, 0.5f}, 12},               // the flat buff adds before the percentage: 8 x 1.5
      {10, {3, 0.5f}, 19},              // 19.5 cut once, not 10 x 1.5 + 3 x 1.5 cut twice (20)
      {5, {0, -1}, 0},                  // -100 % gives 0
      {5, {0, -1.5f}, -2},              // below -100 % goes negative, cut toward zero (-2.5 -> -2)
      {std::numeric_limits<int>::max(), {1, 0}, std::numeric_limits<int>::max()},  // no int overflow
  };
  for (const Case& c : cases) {
    StatInt s(c.base);
    s.setBuffValue(static_cast<int>(c.buff.value)).setBuffPercent(c.buff.percent);
    EXPECT_EQ(s.value(), c.value) << c.base << " + " << c.buff.value << " x " << c.buff.percent;
    EXPECT_EQ(s.baseValue(), c.base);
  }
}

TEST_F(StatTest, StatFloatAndBigNumberApplyFlatThenPercent) {
  struct Case {
    float base;
    Buffs buff;
    float value;
  };
  const Case cases[] = {
      {10, {0, 0}, 10},      // base only
      {10, {2, 0}, 12},      // flat
      {10, {2, 0.5f}, 18},   // (10 + 2) x 1.5
      {10, {2, -1}, 0},      // -100 % gives 0
      {10, {0, -2}, -10},    // no clamping below -100 %
  };
  for (const Case& c : cases) {
    StatFloat f(c.base);
    f.setBuffValue(c.buff.value).setBuffPercent(c.buff.percent);
    EXPECT_FLOAT_EQ(f.value(), c.value) << c.base << " + " << c.buff.value << " x " << c.buff.percent;
    StatBigNumber b{BigNumber(c.base)};
    b.setBuffValue(BigNumber(c.buff.value)).setBuffPercent(c.buff.percent);
    EXPECT_FLOAT_EQ(b.value().toValueFloat(), c.value) << "big " << c.base;
  }
  // A big base keeps its unit: 5000K + 1000K at +50 % is 9M.
  StatBigNumber big{BigNumber(5, 2)};
  big.setBuffValue(BigNumber(1, 2)).setBuffPercent(0.5f);
  EXPECT_EQ(big.value().compareTo(BigNumber(9, 2)), 0) << big.value().toString();
}

TEST_F(StatTest, SettersReplaceTheirSumInsteadOfAdding) {
  StatFloat s(1);
  s.setBuffValue(5).setBuffValue(2);
  EXPECT_FLOAT_EQ(s.buffValue(), 2);
  EXPECT_FLOAT_EQ(s.value(), 3);
  s.setBuffPercent(1).setBuffPercent(0.5f);
  EXPECT_FLOAT_EQ(s.value(), 4.5f);
  EXPECT_EQ(s.toString(), "(base 1, buff 2, percent 0.5)");
}

TEST_F(StatTest, StatBuilderAddsToBaseAndBuff) {
  StatBuilder b;
  EXPECT_EQ(b.inverseValue(), std::numeric_limits<float>::max());  // a new builder is 0, not an error
  b.updateBaseValue(0.2f).updateBuff(0.5f);
  EXPECT_FLOAT_EQ(b.value(), 0.3f);
  b.updateBaseValue(0.2f);
  EXPECT_FLOAT_EQ(b.value(), 0.6f);
  EXPECT_FLOAT_EQ(b.inverseValue(), 1 / 0.6f);
  b.updateBaseValue(3);
  EXPECT_EQ(b.valueInt(), 5);  // 3.4 x 1.5 = 5.1
  b.reset();
  EXPECT_EQ(b.value(), 0);
  EXPECT_EQ(b.baseValue(), 0);
  EXPECT_EQ(b.buff(), 0);
}

}  // namespace
