#pragma once
// Daily and weekly quests: each quest is one row of the timed-reward scheduler, whose available
// count is its whole state (the limit at the start of a period, 1 when every step is done and the
// reward is ready, 0 once claimed). QuestData counts steps on those rows, tells ready from
// claimed, and keeps the daily star total and the milestones it unlocks.
//
// A start-up module: init does nothing, lateInit counts the day's login. Every write is saved at
// once.
#include <optional>
#include <string>
#include <vector>

#include "core/IStartupModule.h"
#include "core/Singleton.h"
#include "data/TimedRewardInfo.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/IndexedPackageItem.h"
#include "data/config/PackageType.h"

namespace game {

class QuestData : public Singleton<QuestData>, public IStartupModule {
 public:
  void init() override {}
  /// One step of QdLogin, once per app start.
  void lateInit() override;

  /// The daily milestones in screen order (stars required, reward); the last one's stars fill the bar.
  static const std::vector<IndexedPackageItem>& dailyMilestones();
  static const std::vector<IndexedPackageItem>& weeklyMilestones();

  // ---- quest steps ----
  /// Counts up to steps, never the last unit: a quest stops at ready and is never claimed here.
  /// Raises CheckNotificationEvent whenever the row exists; an id without a row does nothing.
  static void countStepForQuest(TimedRewardId rewardId, int steps);
  /// Sets the steps done, held to 0 .. limit - 1.
  static void setCompletedStepsForQuest(TimedRewardId rewardId, int steps);
  /// Claims a ready quest and gives its new snapshot; one that is not ready logs and gives nothing.
  static std::optional<TimedRewardSnapshot> setQuestRewardClaimed(TimedRewardId rewardId);
  static TimedRewardSnapshot getRewardSnapshot(TimedRewardId rewardId);
  static bool isReadyClaim(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 1; }
  static bool isClaimed(const TimedRewardSnapshot& snapshot) { return snapshot.availableCount == 0; }

  /// A battle entered on a story stage counts one QdPlayStage1.
  static void onEnterGame(int stageId);
  /// A battle won on a story stage counts one QdWinStage1.
  static void onGameWin(int stageId);
  /// A chest package bought in the shop: no quest counts it.
  static void noteQuestEvent(PackageType) {}

  // ---- daily stars and milestones ----
  static int getClaimedDailyQuestStar();
  static void setClaimedDailyQuestStar(int stars);
  static void resetClaimedDailyQuestStar();
  /// Bit index of the current day's (or week's) mask; a new period reads an empty mask.
  static bool isClaimedMilestone(TimedCycle cycle, int index);
  static void setClaimedMilestone(TimedCycle cycle, int index);
  /// The saved mask's key for a cycle and its period number (year x 10000 + month x 100 + day, or
  /// year x 100 + week).
  static std::string milestoneKey(TimedCycle cycle, int period);
};

}  // namespace game
