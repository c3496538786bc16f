#include "data/RewardPackPeriod.h"

#include <optional>

#include "data/DateTimeTracker.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"

namespace game::RewardPackPeriod {

namespace {
// The time left of the period (negative once it is over), or none when the saved start does not
// read back (logged once). Counted in ticks, so whole seconds cut exactly.
std::optional<engine::TimeSpan> timeLeft() {
  engine::DateTime start;
  if (!DateTimeTracker::getSavedDateTime(Texts::rewardPackPeriodStartKey, start)) return std::nullopt;
  return engine::TimeSpan(periodHours * engine::TimeSpan::TicksPerHour) - (engine::WallClock::now() - start);
}
}  // namespace

void init() {
  if (!isPeriodStarted()) startRewardPeriod();
}

void startRewardPeriod() { DateTimeTracker::saveDateTimeNow(Texts::rewardPackPeriodStartKey); }

bool isPeriodStarted() { return !engine::Prefs::getString(Texts::rewardPackPeriodStartKey).empty(); }

bool isPeriodActivating() {
  const std::optional<engine::TimeSpan> left = timeLeft();
  return left && left->ticks() > 0;
}

int getTimeLeftSeconds() {
  const std::optional<engine::TimeSpan> left = timeLeft();
  return left ? saturatingInt(left->wholeSeconds()) : 0;
}

bool isClaimedToday() {
  return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::ClaimLimitedPack, false).availableCount == 0;
}

void setClaimedToday() { TimedRewardScheduler::countToNextReward(TimedRewardId::ClaimLimitedPack, 1); }

}  // namespace game::RewardPackPeriod
