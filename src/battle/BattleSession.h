#pragma once
// BattleSession: the battle context. Here: the balance curves, pure functions of their arguments
// and of the hero's saved upgrade levels. Rates, steps and factors are single-precision floats.
#include "core/BigNumber.h"
#include "core/EventEnums.h"

namespace game {

class BattleSession {
 public:
  /// The kind of battle a stage id names: 1 to 999 Stage, 1000 to 9999 Dungeon, 10000 and up
  /// MagicTower, 0 or less None.
  static PlayMode getPlayMode(int stageId);

  /// base grown over levels - 1 steps: each step value x (1 + rate / 5), then
  /// rate = max(rate + step, 1.95). A negative levels reads the level of upgrade line catId.
  static BigNumber calculateLevelGrowth(int catId, BigNumber base, float rate, float step, int levels);
  /// Battle power of upgrade line 1 to 5 at its level; zero at level 0 or for another id.
  static BigNumber getEquipmentPower(int catId);
  /// Gold price of upgrading line 1 to 5 at its level; zero for another id.
  static BigNumber getEquipmentPrice(int catId);
  static BigNumber getGoldRewardForStage(int stageId);
  static BigNumber getEnemyHp(int stageId, int waveId);
  static BigNumber getTreeHpForStage(int stageId);
  /// level x 0.5 + grade x 1.5, rounded half to even.
  static int calculateLevelUpgradeEquivalentForBuilding(int buildingLevel, int grade);
  static BigNumber getBuildingAtkPower(int buildingLevel, int grade, float multiplier);
};

}  // namespace game
