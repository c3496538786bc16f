/*
 * Joins two sources into one status for an online-time reward: the scheduler's count under the
 * asset's text id tells whether it is taken, and today's online seconds tell whether it is
 * reached. The object holds only the key; a claim goes to the scheduler, where the next status
 * call reads it.
 */
#include "data/OnlineRewardData.h"

#include "data/DateTimeTracker.h"
#include "data/SaturatingSum.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/OnlineRewardAsset.h"

namespace game {

namespace {
double secondsNeeded(const OnlineRewardAsset& asset) { return static_cast<double>(asset.formation.firstValue()) * 60; }
}  // namespace

// Appended once, here, so every timed id is built from the completed key text.
OnlineRewardData::OnlineRewardData() : mPrefKey(PrefKey::make(PrefCategory::OnlineReward)) { mPrefKey->append(); }

std::string OnlineRewardData::buildTimedId(const OnlineRewardAsset& asset) const { return mPrefKey->buildExternal(asset.id()); }

OnlineRewardStatus OnlineRewardData::getRewardStatus(const OnlineRewardAsset& asset) const {
  // Tested before the time, because the online time stays past the mark after a claim.
  if (TimedRewardScheduler::getRewardSnapshot(buildTimedId(asset), false).availableCount == 0)
    return OnlineRewardStatus::Claimed;
  return DateTimeTracker::todayOnlineTime() >= secondsNeeded(asset) ? OnlineRewardStatus::ReadyClaim
                                                                    : OnlineRewardStatus::InProgress;
}

int OnlineRewardData::getSecondsLeftToBeReadyClaim(const OnlineRewardAsset& asset) const {
  return saturatingCut(secondsNeeded(asset) - DateTimeTracker::todayOnlineTime());
}

void OnlineRewardData::setClaimed(const OnlineRewardAsset& asset) const {
  TimedRewardScheduler::countToNextReward(buildTimedId(asset), 1);
}

}  // namespace game
