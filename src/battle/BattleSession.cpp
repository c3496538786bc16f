/*
 * Computes the battle's balance numbers from a stage, a wave, a building's level or a saved
 * upgrade level. Most functions turn their input into a number of levels, choose a Curve and let
 * grow run it through calculateLevelGrowth, then scale the result. Saved progress is read in
 * upgradeLevel alone; the rest depends on arguments and constants.
 */
#include "battle/BattleSession.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/HeroProgressData.h"
#include "data/SaturatingSum.h"

namespace game {

PlayMode BattleSession::getPlayMode(int stageId) {
  // Tested from the highest threshold down: 12000 passes the two tests below as well.
  if (stageId >= 10000) return PlayMode::MagicTower;
  if (stageId >= 1000) return PlayMode::Dungeon;
  if (stageId >= 1) return PlayMode::Stage;
  return PlayMode::None;
}

namespace {

// Keeps each step after the first at a factor of at least 1 + 1.95 / 5 = 1.39. A curve that starts
// lower, such as rate 1.5, uses its own 1.3 once and then rises to 1.39.
constexpr float rateFloor = 1.95f;

struct Curve {
  float base;
  float rate;
  float step;
};

// Stages grow over five levels each; enemies and trees lag one stage behind the gold.
int stageLevels(int stageId, int lag) {
  // The product is taken in 64 bits so a huge stage id cannot overflow. With lag 5, stage 1 gives
  // 0, raised to 1, and stage 2 gives 5. The minimum also keeps negative counts out, which
  // calculateLevelGrowth would take as a request for a saved level.
  return std::max(saturatingInt(5 * static_cast<std::int64_t>(stageId) - lag), 1);
}

BigNumber grow(const Curve& c, int levels) {
  return BattleSession::calculateLevelGrowth(0, BigNumber(c.base), c.rate, c.step, levels);
}

int upgradeLevel(int catId) { return HeroProgressData::heroUpgradeLevels().getLevel(catId, 0); }

constexpr Curve powerCurves[] = {{64, 3, -0.2f}, {177, 3.3f, -0.22f}, {341, 3.9f, -0.25f}, {40, 1.5f, -0.1f}};
constexpr Curve priceCurves[] = {
    {100, 4.2f, -0.14f}, {100, 4.2f, -0.12f}, {100, 4.5f, -0.11f}, {100, 1.83f, -0.05f}, {100, 2.25f, -0.04f}};
constexpr Curve stageGoldCurve{100, 4.2f, -0.14f};
constexpr Curve unitHpCurve{64, 3, -0.2f};

}  // namespace

// With base 100, rate 4.2, step -0.14 and 3 levels: 100 x 1.84 = 184, then the rate is 4.06 and
// 184 x 1.812 is about 333.4. Levels 0 and 1 return base unchanged.
BigNumber BattleSession::calculateLevelGrowth(int catId, BigNumber base, float rate, float step, int levels) {
  if (levels < 0) levels = upgradeLevel(catId);
  BigNumber value = base;
  for (int i = 1; i < levels; ++i) {
    const BigNumber next = value * (1.f + rate / 5.f);
    // A value that no step changes any more (zero, or infinite past the largest unit) ends the
    // walk, so a corrupt saved level of billions costs a few hundred steps, not billions.
    const bool settled = std::isnan(next.num) || (next.num == value.num && next.unitIndex == value.unitIndex);
    value = next;
    if (settled) break;
    rate = std::max(rate + step, rateFloor);
  }
  return value;
}

BigNumber BattleSession::getEquipmentPower(int catId) {
  if (catId < 1 || catId > 5) return BigNumber::zero;
  const int level = upgradeLevel(catId);
  if (level <= 0) return BigNumber::zero;
  if (catId == 5) return BigNumber(static_cast<float>(level) * 0.01f);
  const BigNumber power = grow(powerCurves[catId - 1], level);
  return catId == 1 ? power + 40.f : power;
}

BigNumber BattleSession::getEquipmentPrice(int catId) {
  if (catId < 1 || catId > 5) return BigNumber::zero;
  return grow(priceCurves[catId - 1], upgradeLevel(catId));
}

BigNumber BattleSession::getGoldRewardForStage(int stageId) {
  // Stage 1 has 5 levels, so 100 grows to about 1044 and the reward is about 1858.
  return grow(stageGoldCurve, stageLevels(stageId, 0)) * 1.3f + 500.f;
}

BigNumber BattleSession::getEnemyHp(int stageId, int waveId) {
  const bool firstStage = stageId == 1;
  const float f = firstStage ? 1.2f : 1.3f;
  const float g = firstStage ? 0.9f : 1.8f;
  // Wave 1 has exponent 0 and so gets g alone: in stage 1, 64 x 0.9 = 57.6, and wave 2 gets 69.12.
  const float waveFactor = std::pow(f, static_cast<float>(waveId) - 1.f) * g;
  return grow(unitHpCurve, stageLevels(stageId, 5)) * waveFactor;
}

BigNumber BattleSession::getTreeHpForStage(int stageId) { return grow(unitHpCurve, stageLevels(stageId, 5)) * 1.8f; }

int BattleSession::calculateLevelUpgradeEquivalentForBuilding(int buildingLevel, int grade) {
  const float equivalent = static_cast<float>(buildingLevel) * 0.5f + static_cast<float>(grade) * 1.5f;
  return saturatingCut(std::nearbyint(equivalent));  // the default rounding mode: halves to even
}

// Level 1 at grade 0 rounds to 0 levels, which still yields the curve's base of 64 before the
// multiplier.
BigNumber BattleSession::getBuildingAtkPower(int buildingLevel, int grade, float multiplier) {
  return grow(unitHpCurve, calculateLevelUpgradeEquivalentForBuilding(buildingLevel, grade)) * multiplier;
}

}  // namespace game
