#pragma once
// How far the player has come through the stage list, the stage selected in the lobby, and the
// small per-stage facts the stage list, the battle and its result screen read and write: best
// waves, progression chests, hidden relics, locked building slots, finished battles.
//
// A start-up module: init loads the frontier and selects it, so every launch opens the lobby on
// the furthest stage reached. The frontier is stored as given, one past the last stage after the
// last win; the selection never leaves the stage list. Every operation is static; every write is
// saved at once.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "data/ICurrentPickHolder.h"
#include "data/PickedIdStore.h"
#include "data/StageInfo.h"
#include "data/config/BuildingType.h"

namespace game {

class StageAsset;

struct StageNameRecord {
  std::string_view mapName;
  int stageCount = 0;
};

class StageProgressData : public Singleton<StageProgressData>,
                          public IStartupModule,
                          public ICurrentPickHolder<StageProgressData> {
 public:
  StageProgressData();

  void init() override;
  void lateInit() override {}

  PickedIdStore<StageProgressData>& mCurrentPick() override { return currentPick_; }
  static PickedIdStore<StageProgressData>& currentPick() { return instance().currentPick_; }

  // ---- tables ----
  /// Eight maps; the first holds 9 999 999 stages, so every stage lies in map 0.
  static std::span<const StageNameRecord> stageMaps();
  /// The slot indices of a stage map that start locked, and the log prices they are given.
  static std::span<const int> defaultLockedSlots();
  static std::span<const int> unlockLogCounts();

  // ---- numbering ----
  static StageInfo getStageInfo(int stageIndex);
  /// The stage index of the info's map and place; the total of all map sizes when none matches.
  static int getStageIndexFromStageInfo(const StageInfo& info);
  /// Empty when the stage has no asset.
  static std::shared_ptr<const StageAsset> getStageAsset(int stageId);

  // ---- reach and selection ----
  static constexpr int totalStageCount() { return 27; }
  /// The frontier: every stage below it is completed.
  static int reachedIndex();
  static int reachedNumber() { return reachedIndex() + 1; }
  static int currentStageIndex();
  /// Selects the stage, held to the last one.
  static void setCurrentSelected(int index);
  /// Stores the frontier as given and selects it (held to the last stage).
  static void setReached(int index);
  static bool isStageCompleted(int index);
  static bool isReachedToStage(int index);
  /// 0 locked, 1 the frontier, 2 completed.
  static int getReachingState(int index);

  // ---- progression chests ----
  /// indexInMap x 100 + 100 diamonds.
  static int getRewardAmount(const StageInfo& info);
  /// 0 not yet available, 1 ready, 2 claimed.
  static int getRewardChestState(int stageIndex, int chestIndex);
  static bool isStageProgressionChestClaimed(int stageIndex, int chestIndex);
  static void setIsStageProgressionChestClaimed(int stageIndex, int chestIndex);
  /// Three wave numbers: 5, 10 and the count for 15 or 20 waves, else thirds rounded up.
  static std::vector<int> getListChestMilestone(int waveCount);

  // ---- best wave: keyed by the running battle's stage, whatever stage is passed ----
  /// 0 outside a battle.
  static int getStageMaxPassedWaveNumber(int stageId);
  /// Keeps the larger; nothing outside a battle.
  static void setStageMaxPassedWave(int stageId, int waveIndex);
  /// The saved best wave of that stage, read without a running battle (the stage reward rows).
  static int getStageBestPassedWave(int stageId);

  // ---- finished battles, won or lost ----
  static int getCompleteGameCount();
  static void increaseCompleteGameCount();

  // ---- hidden relics ----
  static bool isHiddenRelicCollected(int stageId, int relicId);
  static bool getHiddenRelicCollected(int stageId, int relicId) { return isHiddenRelicCollected(stageId, relicId); }
  static void setHiddenRelicCollected(int stageId, int relicId);

  // ---- building slots of the stage map ----
  static bool isLockedBuildingItem(BuildingType buildingType, int slotIndex);
  static void setIsLockedBuildingItem(BuildingType buildingType, int slotIndex, bool isLock);
  /// Once per install: locks the default slots of the map (one type per slot, in slot order) and
  /// gives each a different log price drawn from unlockLogCounts.
  static void initDefaultBuildingLocks(std::span<const BuildingType> listBuilding);

  // ---- kept for the stage screens ----
  static float getStageRetainedPercent(int stageIndex);
  static void setStageRetainedPercent(int stageIndex, float percent);
  static int getStageDefenseTime(int stageIndex);
  static void setStageDefenseTime(int stageIndex, int seconds);
  static int getLastPlayedStageIndex();
  static void setLastPlayedStageIndex(int stageIndex);
  /// By the stage's place in its map: the first seven places, then one text for the rest.
  static std::string_view getStringStageDifficulty(int stageIndex);

 private:
  /// The frontier and the selection, held to the last stage.
  static int selectable(int index);

  PickedIdStore<StageProgressData> currentPick_;
  int reachedIndex_ = 0;
};

}  // namespace game
