/*
 * Holds the rules for when lobby entrances are available and when they show a notification.
 * Availability comes from stage progress or the count of completed games, and most notifications
 * from the available count of a timed reward. Online rewards, quests and the reward pack need
 * more: the first scans its assets, quests keep a claimable count refreshed by events, and the
 * pack polls once a second.
 */
#include "meta/MetaEntrances.h"

#include "core/EventListenerExtensions.h"
#include "core/InitScript.h"
#include "data/DateTimeTracker.h"
#include "data/OnlineRewardData.h"
#include "data/QuestData.h"
#include "data/RewardPackPeriod.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/OnlineRewardAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QuestAsset.h"

namespace game {

namespace {
// Reads a new snapshot at each call, so the answers built on it are never stale copies.
int available(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id).availableCount; }
}  // namespace

// The comparison is strict: a reached number of 1 still keeps the entrance unavailable.
bool MetaDailyReward::isEntranceAvailable() { return StageProgressData::reachedNumber() > 1; }
bool MetaDailyReward::hasNotification() const { return available(TimedRewardId::DailyLogin) > 0; }

bool MetaOnlineReward::isEntranceAvailable() { return StageProgressData::reachedNumber() > 1; }
bool MetaOnlineReward::hasNotification() const {
  PersistenceAsset* registry = PersistenceAsset::instance();
  // Without the asset registry there is nothing to scan, so no notification is shown.
  if (!registry) return false;
  // One claimable row is enough, so the scan stops at the first; null entries are skipped.
  for (const auto& asset : registry->listOnlineRewardAsset)
    if (asset && OnlineRewardData::instance().getRewardStatus(*asset) == OnlineRewardStatus::ReadyClaim) return true;
  return false;
}

// Counts completed games and not the stage reached: the second completed game makes it available.
bool MetaPatrolReward::isEntranceAvailable() { return StageProgressData::getCompleteGameCount() > 1; }
bool MetaPatrolReward::hasNotification() const { return available(TimedRewardId::OfflineReward) > 0; }

// ---- quests ----

bool MetaQuest::isEntranceAvailable() { return StageProgressData::getCompleteGameCount() > 0; }

void MetaQuest::init() {
  MetaPopupEntranceNotificable<PopupQuest>::init();
  // The count may run after this entrance is gone, so the callback holds a Ref and checks it.
  engine::Ref<MetaQuest> self(*this);
  auto count = [self] {
    if (self) self->countClaimable();
  };
  // When an InitScript exists, the first count is handed to it to run once initialization is
  // complete. Without one the count runs immediately.
  if (InitScript* host = InitScript::existing())
    host->waitForInitializationComplete(count);
  else
    count();
}

// Recounts before tracing, so that the trace is made with the current claimableCount.
void MetaQuest::refreshNotification() {
  countClaimable();
  traceState();
}

// Adds the quests ready to claim to the unclaimed daily milestones whose star threshold, held in
// index, is reached. With 45 stars, thresholds 20, 40 and 60 and the first already claimed, one
// milestone counts; two ready quests then make claimableCount 3. Without a registry only
// milestones count.
void MetaQuest::countClaimable() {
  int ready = 0;
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& asset : registry->listQuestAsset)
      if (asset && QuestData::isReadyClaim(QuestData::getRewardSnapshot(asset->timedInfo.rewardId))) ++ready;
  int milestones = 0;
  const int stars = QuestData::getClaimedDailyQuestStar();
  const auto& list = QuestData::dailyMilestones();
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (!QuestData::isClaimedMilestone(TimedCycle::Daily, i) && list[static_cast<std::size_t>(i)].index <= stars) ++milestones;
  claimableCount = ready + milestones;
  // The shine follows the fresh count in both directions, so it also goes out after the last
  // claim.
  if (engine::SceneObject* shine = fxShine.get()) shine->setActive(claimableCount > 0);
}

// Listens only while enabled; onDisable must stop the same event type, so the two lines have to
// change together.
void MetaQuest::onEnable() { startEventListener<OnQuestStepCounted>(*this); }
void MetaQuest::onDisable() { stopEventListener<OnQuestStepCounted>(*this); }

// ---- reward pack ----

bool MetaRewardPack::isEntranceAvailable() {
  return StageProgressData::getCompleteGameCount() > 1 && !RewardPackPeriod::isClaimedToday();
}

void MetaRewardPack::init() {
  MetaPopupEntranceNotificable<PopupRewardPack>::init();
  // The polling loop never returns by itself, so each call of init adds one more loop.
  startRoutine(coroutineEnableEntrance());
}

// Once per second of engine time, for as long as the holder is active, the online-time rule.
engine::Routine MetaRewardPack::coroutineEnableEntrance() {
  for (;;) {
    // Waits before the first test, so for the first second the button keeps the state it had
    // before.
    co_await engine::seconds(1.f);
    // Read again on each pass: the button shows only while today's online time is above 0, below
    // onlineLimitSeconds and the pack is unclaimed. A claim therefore hides it at the next pass,
    // within about a second.
    const float online = DateTimeTracker::todayOnlineTime();
    if (engine::SceneObject* button = entrance.get())
      button->setActive(online > 0.f && online < onlineLimitSeconds && !RewardPackPeriod::isClaimedToday());
  }
}

// ---- spin and hammer ----

bool MetaLuckySpin::hasNotification() const { return available(TimedRewardId::SpinFree) > 0; }
bool MetaTreasureHammer::hasNotification() const { return available(TimedRewardId::DailyHammer) > 1; }

}  // namespace game
