/*
 * Turns each event's saved start date into a position in a repeating cycle of open and closed
 * days. The private window method works out season, time left and reward count together, and the
 * public getters pick from it. The status checks add two saved entries, the season's claimed index
 * and the date of the last claim, both of which setClaimed writes. Only the once-only log flags
 * live in memory, so each call reads the preferences again.
 */
#include "data/AttendanceEventData.h"

#include <cmath>
#include <string>

#include "core/CommonUtils.h"
#include "data/DateTimeTracker.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/EventAttendanceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"
#include "lobby/LobbyResourceHolder.h"

namespace game {

namespace {

using Id = AttendanceEventType;
constexpr Id allEvents[] = {Id::Attendance14Day, Id::Attendance7Day};

std::string startKey(Id id) { return CommonUtils::FormatString(Texts::attendanceStartKeyFormat, engine::enumName(id)); }
std::string lastClaimKey(Id id) { return CommonUtils::FormatString(Texts::attendanceLastClaimKeyFormat, engine::enumName(id)); }
// The season is part of this key, so a new season finds no entry and starts over without a reset.
// The last-claim key has no season and is shared by them all.
std::string claimedKey(Id id, int season) {
  return CommonUtils::FormatString(Texts::attendanceClaimedKeyFormat, engine::enumName(id), season);
}

// The time of day is dropped, so seasons turn at midnight and claims are compared by calendar day.
engine::DateTime today() { return engine::WallClock::now().date(); }

// The slot of an event's once-only log line; an id outside the enumeration shares the first.
std::size_t slotOf(Id id) { return id == Id::Attendance7Day ? 1 : 0; }

}  // namespace

AttendanceEventData::AttendanceEventData() { init(); }

void AttendanceEventData::init() {
  // The flag guards the starts on later runs; writing them again would put the cycle back to its
  // first day.
  if (PrefReads::getBool(Texts::attendanceInitializedKey, false)) return;
  // Both starts and the flag in one commit: a kill keeps all of them or none.
  for (Id id : allEvents) DateTimeTracker::writeDateTime(startKey(id), today());
  engine::Prefs::setInt(Texts::attendanceInitializedKey, 1);
  engine::Prefs::save();
}

void AttendanceEventData::setStartTime(Id id) { DateTimeTracker::saveDateTime(startKey(id), today()); }

engine::DateTime AttendanceEventData::getStartTime(Id id) const {
  engine::DateTime start;
  // With now as the start no time has passed, so window gives season 0 with the whole open span
  // left.
  return DateTimeTracker::getSavedDateTime(startKey(id), start) ? start : engine::WallClock::now();
}

AssetRef<EventAttendanceAsset> AttendanceEventData::getEventAsset(Id id) {
  const LobbyResourceHolder* holder = LobbyResourceHolder::instance();
  AssetRef<EventAttendanceAsset> asset =
      holder ? findFirst(holder->listEventAttendanceAsset, [id](const EventAttendanceAsset& a) { return a.attendanceId == id; })
             : nullptr;
  bool& logged = missingLogged_[slotOf(id)];
  if (!asset && !logged) {
    logged = true;
    engine::log::warning(std::string(Texts::attendanceAssetMissing) + engine::enumName(id));
  }
  return asset;
}

AttendanceEventData::Window AttendanceEventData::window(Id id) {
  const AssetRef<EventAttendanceAsset> asset = getEventAsset(id);
  const int periodDay = asset ? asset->periodDay() : 0;
  // Keeps zero out of the division and the fmod below. The default Window reads as closed, in
  // season 0.
  if (periodDay <= 0) return {};
  const double days = (engine::WallClock::now() - getStartTime(id)).totalDays();
  Window w;
  // With a 10-day period open for 7 days, 23.5 days after the start gives season 2, 3.5 days into
  // it, and 3.5 * 86400 = 302400 seconds left. At 28.5 days the result is -129600, so the event is
  // closed.
  w.season = saturatingInt(static_cast<std::int64_t>(days) / periodDay);
  w.remainingSeconds = saturatingCut((asset->periodActivationDay - std::fmod(days, periodDay)) * 86400);
  w.rewardCount = static_cast<std::int64_t>(asset->listReward.size());
  return w;
}

int AttendanceEventData::getEventSeason(Id id) { return window(id).season; }

int AttendanceEventData::getActivationRemainingTimeSeconds(Id id) { return window(id).remainingSeconds; }

bool AttendanceEventData::isEventActivating(Id id) { return window(id).open(); }

// -1 stands for nothing claimed, which makes index 0 the next reward.
int AttendanceEventData::claimedIndex(Id id, int season) const { return PrefReads::getInt(claimedKey(id, season), -1); }

bool AttendanceEventData::claimedToday(Id id) const {
  engine::DateTime last;
  DateTimeTracker::getSavedDateTime(lastClaimKey(id), last);  // none reads as the earliest date
  // A last claim dated after today, as when the clock is set back, also counts as claimed today.
  return !(today() > last.date());
}

OnlineRewardStatus AttendanceEventData::getRewardStatus(Id id, int rewardIndex) {
  const Window w = window(id);
  const int claimed = claimedIndex(id, w.season);
  if (claimed >= rewardIndex) return OnlineRewardStatus::Claimed;
  // With claimed at 2, index 3 goes on to the date check, while 4 and above stay locked.
  if (rewardIndex != static_cast<std::int64_t>(claimed) + 1) return OnlineRewardStatus::InProgress;
  return w.open() && !claimedToday(id) ? OnlineRewardStatus::ReadyClaim : OnlineRewardStatus::InProgress;
}

bool AttendanceEventData::hasReadyClaimReward(Id id) {
  const Window w = window(id);
  // With 7 rewards a claimed index of 6 means none is left. An empty list stops here too, as -1 >=
  // 0 - 1.
  if (!w.open() || claimedIndex(id, w.season) >= w.rewardCount - 1) return false;
  return !claimedToday(id);
}

void AttendanceEventData::setClaimed(Id id, int rewardIndex) {
  // The index is stored as given, so the caller first makes sure that getRewardStatus answers
  // ReadyClaim.
  engine::Prefs::setInt(claimedKey(id, window(id).season), rewardIndex);
  DateTimeTracker::writeDateTime(lastClaimKey(id), today());
  engine::Prefs::save();
}

}  // namespace game
