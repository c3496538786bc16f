#pragma once
// The player's buildings between battles: the unlocked building types, the level and grade of the
// building equipped for each type, and the log prices of the locked slots of the stage map. Gives
// the stat formulas of the map buildings and their bots, and the random rules by which the build
// page draws new buildings.
//
// A start-up module: init grants the four starting types and builds the unlocked-type draw once.
// Every operation is static; every write is saved at once.
#include <string_view>
#include <vector>

#include "battle/BuffValue.h"
#include "battle/units/BuildingState.h"
#include "core/BigNumber.h"
#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "core/WeightedRandomizer.h"
#include "data/ILevelHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/config/BuildingType.h"
#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"

namespace game {

class BuildingAsset;

class BuildingProgressData : public Singleton<BuildingProgressData>, public IStartupModule, public ILevelHolder {
 public:
  static constexpr int maxBuildingLevel = 70;

  BuildingProgressData();

  void init() override;
  void lateInit() override {}

  OwnedLevelStore& mLevel() override { return level_; }
  static OwnedLevelStore& level() { return instance().level_; }
  /// Fort, Home, Bonfire and Wall, owned at level 1 from the start.
  static const std::vector<int>& listDefaultId();
  /// Every type each rebuild of the unlocked-type draw found unlocked, in order; never cleared,
  /// so it holds repeats. The stage map shows a slot only when its type is here (or a gold mine).
  static const std::vector<BuildingType>& unlockedBuildingTypes();
  static const WeightedRandomizer<QualityGrade>& buildingGradeWeights();
  static const WeightedRandomizer<BuildingType>& buildingTypeWeights();

  // ---- levels, grades and unlocks ----
  /// 0 while locked.
  static int getLevelBuilding(BuildingType type);
  static void setLevelNewBuilding(const BuildingAsset& buildingAsset, int levelNewBuilding);
  /// 1 (Common) until one is equipped.
  static int getBuildingGrade(BuildingType type);
  static void setBuildingGrade(BuildingType type, QualityGrade qualityGrade);
  /// The type the stage number unlocks, owned at level 1 unless it is owned already.
  static void setUnLockBuilding(int stageIndex);
  /// The stage number that unlocks the type; 0 for a type no stage unlocks.
  static int getStageToUnlock(BuildingType type);
  static float getLogCountToUnlock(BuildingType type, int id);
  /// Saved as an int, cut toward zero and held to the int range.
  static void setLogCountToUnlock(BuildingType type, int id, float logCount);

  // ---- assets and looks ----
  /// The first building asset of the type; null, with a log line, when none has it.
  static const BuildingAsset* getBuildingAsset(BuildingType type);
  /// The asset's icon of the grade; no image, with a log line, without one.
  static SpriteRef getImageIcon(const BuildingAsset* buildingAsset, int grade);
  /// The grade for Fort, Bonfire, Wall and Home; 1 for the others.
  static int getBuildingPreviewId(BuildingType type);
  static std::string_view getTextStatSecondBuilding(BuildingType type);

  // ---- stats ----
  /// 55 x the building's level equivalent.
  static BigNumber getHpValueBuff(int buildingLevel, int grade);
  /// The asset's base health (0 without an asset) plus getHpValueBuff.
  static BigNumber getExpectedHp(BuildingType type, int level, int grade);
  static BigNumber getCurrentHp(BuildingType type);
  /// 5 x grade - 5.
  static int getDefensePointBuff(int buildingLevel, int grade);
  /// 50 x grade.
  static int getRecoveryValueForBonfire(int buildingLevel, int grade);
  static float getAttackFactor(BuildingType type);
  static BigNumber getBuildingAtkPower(BuildingType type, int level, int grade);
  /// Attack power for the fort and the bot buildings, defence for the wall and home, recovery for
  /// the bonfire, 0 for the rest.
  static BigNumber getBuffStatSecondBuilding(BuildingType type, int level, int grade);
  static BigNumber getCurrentBuffStatSecondBuilding(BuildingType type);
  /// hp + 10 x the second stat.
  static BigNumber calculatePower(const BigNumber& hpBuilding, const BigNumber& statSecond);

  // ---- drawing ----
  /// The unlocked types at equal weight, each also appended to unlockedBuildingTypes.
  static WeightedRandomizer<BuildingType> getUnlockedBuildingTypeRandomizer();
  /// ((7 - grade) x 0.5 + reachedIndex) x k rounded up, k drawn from 1 to 3; at least 1.
  static int buildLevelNewBuilding(int grade);
  /// The figures of the building just equipped, saved and never read.
  static void setNewBuildingStat(BuildingType type, const BigNumber& hp, const BigNumber& statSecond);

  // ---- battle ----
  /// A carpenter, soldier, archer or Zideradev bot is alive on the map.
  static bool hasBotInMap();

  // ---- kept for the build screens ----
  /// 0 Locked, 1 Comsuming, 2 anything else.
  static int getState(BuildingState buildingState);
  static BuffValue buildBuffValueNewBuilding(int level, int grade);
  static BuffValue buildBuffValueStatSecond(int level, int grade);

 private:
  OwnedLevelStore level_;
  std::vector<BuildingType> unlockedBuildingTypes_;
};

}  // namespace game
