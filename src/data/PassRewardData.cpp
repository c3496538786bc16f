/*
 * Runs a pass as two day-reward periods, one per track, that start and restart together. initPass
 * has to run before the statuses mean anything, as it starts the periods; status and claim calls
 * then just pass the track's own key on to PackageDayRewardTracker.
 */
#include "data/PassRewardData.h"

#include "core/CommonUtils.h"
#include "data/PackageDayRewardTracker.h"
#include "data/PrefReads.h"
#include "data/Texts.h"

namespace game {

namespace {

void restartTracks(std::string_view key) {
  // False leaves day 1 claimable on both tracks; a restart also clears all earlier claims.
  for (PassTrack track : engine::enumValues<PassTrack>())
    PackageDayRewardTracker::startPackageRewardPeriod(PassRewardData::trackKey(key, track), false);
}

}  // namespace

std::string PassRewardData::trackKey(std::string_view key, PassTrack track) {
  return CommonUtils::GetString(key, engine::enumName(track));
}

void PassRewardData::initPass(std::string_view key, int itemCount) {
  const std::string flagKey = CommonUtils::GetString(Texts::passInitializedPrefix, key);
  if (!PrefReads::getBool(flagKey, false)) {
    restartTracks(key);
    PrefReads::setBool(flagKey, true);  // last: a kill before it starts the pass afresh next time
    return;
  }
  // The Free track can speak for both because they share their start. With itemCount 7, 6 elapsed
  // days are still day 7, and 7 elapsed days restart the pass.
  if (PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(trackKey(key, PassTrack::Free)) >= itemCount)
    restartTracks(key);
}

OnlineRewardStatus PassRewardData::getRewardStatus(int day, std::string_view key, PassTrack track) {
  return PackageDayRewardTracker::getDayRewardStatus(day, trackKey(key, track));
}

void PassRewardData::setClaimedDayReward(int day, std::string_view key, PassTrack track) {
  PackageDayRewardTracker::setClaimedDayReward(day, trackKey(key, track));
}

}  // namespace game
