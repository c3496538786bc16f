#pragma once
// The best wave cleared in each of the three dungeons (gold, soul and time), the rules of a raid
// (the reward range per ticket, the reward and the ticket of each dungeon), and the numbering of
// dungeon stages: stage index i of dungeon t has the id t x 1000 + 1001 + i, and so has its map.
//
// A start-up module; every operation is static and every write is saved at once. No battle
// records a cleared dungeon wave yet, so the best waves stay 0 and every raid range is 0 to 0.
#include <optional>
#include <span>
#include <string>

#include "core/IStartupModule.h"
#include "core/MinMax.h"
#include "core/MinMaxInt.h"
#include "core/Singleton.h"
#include "data/DungeonType.h"
#include "data/ILevelHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/StageInfo.h"
#include "data/config/CurrencyType.h"
#include "data/config/RewardType.h"

namespace game {

struct DungeonStageRecord {
  int stageCount = 0;
};

class DungeonProgressData : public Singleton<DungeonProgressData>, public IStartupModule, public ILevelHolder {
 public:
  DungeonProgressData();

  void init() override;
  void lateInit() override {}

  OwnedLevelStore& mLevel() override { return clearedWaves_; }
  /// The best cleared wave of dungeon t under the id t + 1.
  static OwnedLevelStore& clearedWaves() { return instance().clearedWaves_; }
  /// The gold and soul dungeons' maps (one of 10 stages), and the time dungeon's (one of 1).
  static std::span<const DungeonStageRecord> dungeonMaps();
  static std::span<const DungeonStageRecord> timeDungeonMaps();
  /// The reward of one wave; none, with a log line, for a type outside the three.
  static std::optional<MinMax> rewardPerWave(DungeonType type);

  // ---- best waves ----
  static int getMaxClearedStage(DungeonType type);
  /// Keeps the larger.
  static void setClearedStageValidated(DungeonType type, int waveId);
  static int getTimeDungeonBestScore() { return getMaxClearedStage(DungeonType::Time); }
  /// 0 above the best wave, 1 at it, 2 below it.
  static int getClearedState(DungeonType type, int stageIndex);
  static bool isReachedToStage(DungeonType type, int stageIndex);
  static int getPlayingDungeonWave() { return 0; }

  // ---- raid ----
  /// The wave's reward range, each end cut to an int; 0 to 0 for a type outside the three.
  static MinMaxInt getDungeonRewardRange(DungeonType type, int wave);
  /// The range of one raid ticket: the range at the best wave.
  static MinMaxInt getRaidRewardRange(DungeonType type);
  /// Gold, magic runes, red beans; none, with a log line, for a type outside the three.
  static std::optional<RewardType> dungeonTypeToRewardType(DungeonType type);
  /// The dungeon's own ticket (the type + 10); none, with a log line, outside the three.
  static std::optional<CurrencyType> dungeonTypeToCurrency(DungeonType type);

  // ---- numbering ----
  static StageInfo getStageInfo(DungeonType dungeonType, int stageIndex);
  /// The stage at a map's place; all zero when none is there.
  static StageInfo getStageInfo(DungeonType dungeonType, int mapIndex, int indexInMap);
  static DungeonType getDungeonType(int stageId);
  static int buildDungeonStageId(DungeonType type, int index);
  static std::string getDungeonName(DungeonType dungeonType);

 private:
  OwnedLevelStore clearedWaves_;
};

}  // namespace game
