/*
 * Turns game events into steps on scheduler rows and keeps the star total and milestone masks as
 * saved ints. Steps and claims both go through countToNextReward, and the available count read
 * beforehand decides how far a call may go. Milestones are bits in a mask whose key contains the
 * current day or week.
 */
#include "data/QuestData.h"

#include <algorithm>
#include <string>

#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "data/DateTimeTracker.h"
#include "data/PrefReads.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"

namespace game {

namespace {

// A mask is one int: bits 0 to 30 (the sign bit is left alone).
constexpr int maskBits = 31;

// An initializer_list gives const access to its elements, so the rewards are copied into the list.
std::vector<IndexedPackageItem> milestones(std::initializer_list<std::pair<int, PackageItem>> rows) {
  std::vector<IndexedPackageItem> list;
  for (const auto& [stars, reward] : rows) list.push_back({stars, reward});
  return list;
}

// A cycle other than Weekly is treated as daily.
int currentPeriod(TimedCycle cycle) {
  return cycle == TimedCycle::Weekly ? DateTimeTracker::getNowWeekInt() : DateTimeTracker::getNowDateInt();
}

// Guards the shifts below: a negative index, or one as large as the width of the int, would be
// undefined behaviour.
bool validBit(int index) {
  if (index >= 0 && index < maskBits) return true;
  engine::log::warning(CommonUtils::GetString(Texts::questMilestoneIndexInvalid, index));
  return false;
}

}  // namespace

void QuestData::lateInit() { countStepForQuest(TimedRewardId::QdLogin, 1); }

const std::vector<IndexedPackageItem>& QuestData::dailyMilestones() {
  static const std::vector<IndexedPackageItem> list = milestones({
      {20, {RewardType::Diamond, 25}},
      {40, {RewardType::Hammer, 1}},
      {60, {RewardType::Diamond, 50}},
      {80, {RewardType::Hammer, 2}},
      {100, {RewardType::Diamond, 100}},
  });
  return list;
}

const std::vector<IndexedPackageItem>& QuestData::weeklyMilestones() {
  static const std::vector<IndexedPackageItem> list = milestones({
      {5, {RewardType::Diamond, 200}},
      {10, {RewardType::TimeDungeonTicket, 7}},
      {15, {RewardType::GoldenKey, 1}},
  });
  return list;
}

// ---- quest steps ----

void QuestData::countStepForQuest(TimedRewardId rewardId, int steps) {
  const TimedRewardInfo* row = TimedRewardScheduler::getRewardInfo(rewardId);
  if (!row) return;
  const int count = TimedRewardScheduler::getAvailableRewardCount(*row);
  // Holding the step to count - 1 leaves the last unit for the claim. With 4 available and 5
  // steps, min(5, 3) = 3 is counted and 1 remains, which means ready; at 1 or 0 nothing is
  // counted.
  if (count > 1 && steps > 0) TimedRewardScheduler::countToNextReward(rewardId, std::min(steps, count - 1));
  CheckNotificationEvent::trigger();
}

void QuestData::setCompletedStepsForQuest(TimedRewardId rewardId, int steps) {
  const TimedRewardInfo* row = TimedRewardScheduler::getRewardInfo(rewardId);
  if (!row) return;
  const int limit = row->stepLimit;
  // The inner max keeps the upper bound from falling below 0 when the limit is 0, since clamp
  // needs its bounds in order.
  const int wanted = std::clamp(steps, 0, std::max(limit - 1, 0));
  const int done = limit - TimedRewardScheduler::getAvailableRewardCount(*row);
  // Passes the difference, not the total: with limit 5 and 3 available, 2 steps are done, so
  // wanting 4 passes 2 and wanting 1 passes -1.
  if (wanted != done) TimedRewardScheduler::countToNextReward(rewardId, wanted - done);
}

std::optional<TimedRewardSnapshot> QuestData::setQuestRewardClaimed(TimedRewardId rewardId) {
  const TimedRewardInfo* row = TimedRewardScheduler::getRewardInfo(rewardId);
  // Exactly 1 means ready: more means open steps, 0 means already claimed. The null test must come
  // first because the row is dereferenced next.
  if (!row || TimedRewardScheduler::getAvailableRewardCount(*row) != 1) {
    engine::log::info(CommonUtils::GetString(Texts::questNotReadyToClaim, engine::enumName(rewardId)));
    return std::nullopt;
  }
  return TimedRewardScheduler::countToNextReward(rewardId, 1);
}

TimedRewardSnapshot QuestData::getRewardSnapshot(TimedRewardId rewardId) {
  return TimedRewardScheduler::getRewardSnapshot(rewardId);
}

void QuestData::onEnterGame(int stageId) {
  if (BattleSession::getPlayMode(stageId) == PlayMode::Stage) countStepForQuest(TimedRewardId::QdPlayStage1, 1);
}

void QuestData::onGameWin(int stageId) {
  if (BattleSession::getPlayMode(stageId) == PlayMode::Stage) countStepForQuest(TimedRewardId::QdWinStage1, 1);
}

// ---- daily stars and milestones ----

int QuestData::getClaimedDailyQuestStar() { return PrefReads::getInt(Texts::questDailyStarKey, 0); }
// The key holds no period, so unlike the milestone masks this total stays over a change of day
// until it is set or reset.
void QuestData::setClaimedDailyQuestStar(int stars) { PrefReads::setInt(Texts::questDailyStarKey, stars); }
void QuestData::resetClaimedDailyQuestStar() { setClaimedDailyQuestStar(0); }

// With the period in the key, a new day or week starts from an unused key and needs no reset. Week
// 7 of 2024 gives the period 202407.
std::string QuestData::milestoneKey(TimedCycle cycle, int period) {
  return CommonUtils::FormatString(Texts::questMilestoneKeyFormat, engine::enumName(cycle), period);
}

bool QuestData::isClaimedMilestone(TimedCycle cycle, int index) {
  if (!validBit(index)) return false;
  const unsigned mask = static_cast<unsigned>(PrefReads::getInt(milestoneKey(cycle, currentPeriod(cycle)), 0));
  // With a saved mask of 5 (binary 101), index 2 gives true and index 1 gives false.
  return (mask >> index) & 1U;
}

void QuestData::setClaimedMilestone(TimedCycle cycle, int index) {
  if (!validBit(index)) return;
  // The key is built once, so the read and the write use the same period even if midnight falls
  // between them.
  const std::string key = milestoneKey(cycle, currentPeriod(cycle));
  // Adds one bit and keeps the others: mask 1 with index 2 becomes 1 | 4 = 5. Claiming the same
  // index twice changes nothing.
  const unsigned mask = static_cast<unsigned>(PrefReads::getInt(key, 0)) | (1U << index);
  PrefReads::setInt(key, static_cast<int>(mask));
}

}  // namespace game
