#pragma once
// AttendanceEventData: the 7-day and 14-day attendance events. Each opens for its asset's
// periodActivationDay days, closes for periodInactivationDay days and starts again as a new
// season; rewards are claimed in order, at most one a calendar day, only while the event is open,
// and a new season starts again from reward 0. The assets come from the lobby's resource holder;
// an event without one reads as closed. Set up when first used: the start dates are written once
// per installation.
#include <cstdint>

#include "core/Singleton.h"
#include "data/OnlineRewardStatus.h"
#include "data/config/AssetRef.h"
#include "data/config/AttendanceEventType.h"
#include "engine/core/DateTime.h"

namespace game {

class EventAttendanceAsset;

class AttendanceEventData : public Singleton<AttendanceEventData> {
 public:
  /// Runs init.
  AttendanceEventData();

  /// Once per installation: both events start today.
  void init();

  /// Saves today's date (midnight) as the event's start.
  void setStartTime(AttendanceEventType id);
  /// The saved start, or now when none reads back.
  engine::DateTime getStartTime(AttendanceEventType id) const;
  /// The first of the lobby's assets for the event, or null (one line per event).
  AssetRef<EventAttendanceAsset> getEventAsset(AttendanceEventType id);
  /// Whole periods since the start; 0 for a period of no days or without an asset.
  int getEventSeason(AttendanceEventType id);
  /// Seconds of the open window left in the current period, cut to whole seconds: above 0 while
  /// open, 0 or below while closed (0 without an asset).
  int getActivationRemainingTimeSeconds(AttendanceEventType id);
  bool isEventActivating(AttendanceEventType id);
  /// Claimed for an index up to the season's claimed one; ReadyClaim for the next one while the
  /// event is open and today is later than the last claim; otherwise InProgress (locked).
  OnlineRewardStatus getRewardStatus(AttendanceEventType id, int rewardIndex);
  bool hasReadyClaimReward(AttendanceEventType id);
  /// Saves the index as the season's claimed one and today as the last claim, in one commit.
  void setClaimed(AttendanceEventType id, int rewardIndex);

 private:
  struct Window {
    int season = 0;
    int remainingSeconds = 0;
    std::int64_t rewardCount = 0;
    bool open() const { return remainingSeconds > 0; }
  };
  Window window(AttendanceEventType id);
  int claimedIndex(AttendanceEventType id, int season) const;
  bool claimedToday(AttendanceEventType id) const;

  bool missingLogged_[2] = {false, false};
};

}  // namespace game
