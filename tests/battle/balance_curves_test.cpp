// The balance curves: level growth and its rate floor, the upgrade lines' power and price, stage
// gold, enemy and tree hit points, building power, and the run experience curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/BattleSession.h"
#include "battle/RunXpCurve.h"
#include "data/HeroProgressData.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
using S = BattleSession;

class BalanceCurvesTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    HeroProgressData::instance().init();
  }
  static void setLevel(int line, int level) { HeroProgressData::heroUpgradeLevels().setLevel(line, level); }
};

float f(const BigNumber& n) { return n.toValueFloat(); }

TEST_F(BalanceCurvesTest, LevelGrowthAndItsRateFloor) {
  for (int levels : {0, 1}) EXPECT_EQ(f(S::calculateLevelGrowth(1, BigNumber(64), 3, -0.2f, levels)), 64);
  // Ratios of consecutive levels show the rate in force: 3 - 0.2 x 5 = 2 at the sixth step, then
  // the floor 1.95 from the seventh on, for good.
  const auto ratio = [](int levels) {
    return f(S::calculateLevelGrowth(0, BigNumber(1), 3, -0.2f, levels + 1)) /
           f(S::calculateLevelGrowth(0, BigNumber(1), 3, -0.2f, levels));
  };
  EXPECT_NEAR(ratio(6), 1.4f, 1e-5f);
  EXPECT_NEAR(ratio(7), 1.39f, 1e-5f);
  EXPECT_NEAR(ratio(30), 1.39f, 1e-5f);
  setLevel(1, 3);  // a negative count reads the line's level
  EXPECT_EQ(S::calculateLevelGrowth(1, BigNumber(64), 3, -0.2f, -1), S::calculateLevelGrowth(9, BigNumber(64), 3, -0.2f, 3));
  // A far level stays a big number past the float range.
  EXPECT_GT(S::calculateLevelGrowth(0, BigNumber(100), 4.2f, -0.14f, 400).unitIndex, 12);
  // A level of billions (a corrupt save) ends once the value is past the float range.
  setLevel(1, std::numeric_limits<int>::max());
  EXPECT_TRUE(std::isinf(S::getEquipmentPrice(1).num));
  EXPECT_EQ(S::calculateLevelGrowth(0, BigNumber::zero, 3, -0.2f, std::numeric_limits<int>::max()), BigNumber::zero);
}

TEST_F(BalanceCurvesTest, PowerAndPriceOfTheUpgradeLines) {
  struct Row {
    int line, level;
    float power, price;
  } rows[] = {
      {1, 0, 0, 100},             // not owned: no power, the base price
      {1, 1, 104, 100},           // 64 + 40
      {1, 2, 142.4f, 184},        // 64 x 1.6 + 40; 100 x 1.84
      {1, 3, 199.744f, 333.408f}, //
      {2, 2, 293.82f, 184},       // 177 x 1.66
      {3, 0, 0, 100},             //
      {4, 2, 52, 136.6f},         // 40 x 1.3; 100 x 1.366
      {5, 7, 0.07f, 854.86f},     // power: a share of the level, not a growth
  };
  for (const Row& r : rows) {
    setLevel(r.line, r.level);
    EXPECT_NEAR(f(S::getEquipmentPower(r.line)), r.power, 0.01f) << "line " << r.line << " level " << r.level;
    EXPECT_NEAR(f(S::getEquipmentPrice(r.line)), r.price, 0.1f) << "line " << r.line << " level " << r.level;
  }
  for (int line : {0, 6, -1}) {  // no such line
    EXPECT_EQ(S::getEquipmentPower(line), BigNumber::zero);
    EXPECT_EQ(S::getEquipmentPrice(line), BigNumber::zero);
  }
}

TEST_F(BalanceCurvesTest, StageGoldEnemyAndTreeHitPoints) {
  EXPECT_NEAR(f(S::getGoldRewardForStage(1)), 1857.8f, 0.1f);  // 500 + 1.3 x 100 grown over 5 levels
  EXPECT_NEAR(f(S::getGoldRewardForStage(0)), 630, 0.01f);     // at least one level: 500 + 130
  EXPECT_NEAR(f(S::getEnemyHp(1, 1)), 57.6f, 0.001f);          // stage 1 grows over 1 level only, g 0.9
  EXPECT_NEAR(f(S::getEnemyHp(1, 2)), 69.12f, 0.001f);         // f 1.2 per wave
  EXPECT_NEAR(f(S::getEnemyHp(2, 1)), 646.85f, 0.01f);         // 5 levels, g 1.8
  EXPECT_NEAR(f(S::getEnemyHp(2, 3)), 646.85f * 1.69f, 0.1f);  // f 1.3 per wave
  EXPECT_NEAR(f(S::getTreeHpForStage(1)), 115.2f, 0.001f);
  EXPECT_NEAR(f(S::getTreeHpForStage(2)), 646.85f, 0.01f);
}

TEST_F(BalanceCurvesTest, BuildingsRoundHalvesToEven) {
  struct Row {
    int level, grade, equivalent;
  } rows[] = {
      {5, 0, 2},  // 2.5 rounds down to even
      {7, 0, 4},  // 3.5 rounds up to even
      {1, 1, 2},  // 2.0
      {2, 1, 2},  // 2.5
      {0, 0, 0},  //
  };
  for (const Row& r : rows)
    EXPECT_EQ(S::calculateLevelUpgradeEquivalentForBuilding(r.level, r.grade), r.equivalent) << r.level << "," << r.grade;
  EXPECT_NEAR(f(S::getBuildingAtkPower(1, 1, 2)), 64 * 1.6f * 2, 0.001f);  // two levels, times the multiplier
}

TEST_F(BalanceCurvesTest, RunExperience) {
  const int thresholds[] = {18, 49, 90, 139, 195, 258, 327, 402, 482, 567,
                            657, 752, 852, 956, 1065, 1177, 1294, 1415, 1540, 1668};
  for (int level = 1; level <= 20; ++level) EXPECT_EQ(RunXpCurve::getXpOfLevel(level), thresholds[level - 1]) << level;
  EXPECT_EQ(RunXpCurve::getXpOfLevel(0), 0);
  EXPECT_EQ(RunXpCurve::getXpOfLevel(-3), 0);
  EXPECT_FLOAT_EQ(RunXpCurve::xpToLevel(24, 1, 0), 1 + 24.f / 49);
  EXPECT_FLOAT_EQ(RunXpCurve::xpToLevel(49, 1, 0), 2);
  EXPECT_FLOAT_EQ(RunXpCurve::xpToLevel(100, 1, 0), 3 + 10.f / 49);  // walks past 49 and 90
  EXPECT_FLOAT_EQ(RunXpCurve::xpToLevel(100, 3, 90), 3 + 10.f / 49);  // the same from where it stood
  EXPECT_FLOAT_EQ(RunXpCurve::xpToLevel(9, std::numeric_limits<int>::min(), 0), 0.5f);  // no walk through negatives
  // The largest experience ends the walk where the thresholds reach the int range.
  const float top = RunXpCurve::xpToLevel(std::numeric_limits<int>::max(), 1, 0);
  EXPECT_GT(top, 100000);
  EXPECT_EQ(RunXpCurve::xpToLevel(5, std::numeric_limits<int>::max(), 0), static_cast<float>(std::numeric_limits<int>::max()));
}

}  // namespace
