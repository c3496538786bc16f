// Attendance events (open and closed windows, seasons, one claim a calendar day, a missing asset,
// unreadable dates) and day passes (both tracks, the restart after the last day).
#include <gtest/gtest.h>

#include <memory>

#include "data/AttendanceEventData.h"
#include "data/CalendarFixture.h"
#include "data/PassRewardData.h"
#include "data/Texts.h"
#include "data/config/EventAttendanceAsset.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ManualWallClock.h"
#include "lobby/LobbyResourceHolder.h"

namespace {
using namespace game;
using Status = OnlineRewardStatus;
using Event = AttendanceEventType;

// The tests read and move one simulated clock through at(), and that clock is where "now" comes
// from. A test that doesn't call at() first runs at the fixture's own start time.
class AttendanceTest : public game::testing::CalendarFixture {
 protected:
  // The 7-day event: open 7 days, closed 3, with the given number of rewards.
  void useSevenDayEvent(int rewards = 7) {
    // Replaces the whole asset list, so Attendance14Day has no asset after this call. The rewards
    // are default entries, because these tests depend on their number alone.
    auto asset = std::make_shared<EventAttendanceAsset>();
    asset->attendanceId = Event::Attendance7Day;
    asset->periodActivationDay = 7;
    asset->periodInactivationDay = 3;
    asset->listReward.resize(static_cast<std::size_t>(rewards));
    LobbyResourceHolder::instance()->listEventAttendanceAsset = {asset};
  }
  // Fetches the instance on each use. The first call matters: it also saves the start dates, so
  // the clock has to be set before it.
  AttendanceEventData& data() { return AttendanceEventData::instance(); }
};

// The start is saved as the midnight of the first day, not the moment of first use: 15:30 becomes
// 00:00:00. A second init() two days later must keep that date, or the seasons counted from it
// would shift.
TEST_F(AttendanceTest, BothEventsStartOncePerInstallation) {
  at("2030-01-07 15:30:00");
  AttendanceEventData::instance();
  EXPECT_EQ(engine::Prefs::getString("Attendance.Start.Attendance7Day"), "2030-01-07 00:00:00");
  EXPECT_EQ(engine::Prefs::getString("Attendance.Start.Attendance14Day"), "2030-01-07 00:00:00");
  at("2030-01-09 10:00:00");
  data().init();
  EXPECT_EQ(data().getStartTime(Event::Attendance7Day), engine::DateTime(2030, 1, 7)) << "kept";
}

TEST_F(AttendanceTest, OpenAndClosedWindowsMakeSeasons) {
  useSevenDayEvent();
  struct Case {
    const char* when;
    int season;
    bool open;
    const char* why;
  } cases[] = {
      {"2030-01-07 12:00:00", 0, true, "the first day"},
      {"2030-01-14 00:00:00", 0, false, "7 days in: the window has just closed"},
      {"2030-01-14 12:00:00", 0, false, "day 8 (days 7.5): closed"},
      {"2030-01-17 04:48:00", 1, true, "day 11 (days 10.2): season 1 opens"},
      {"2030-01-27 00:00:00", 2, true, "20 days: season 2"},
  };
  for (const Case& c : cases) {
    at(c.when);
    EXPECT_EQ(data().getEventSeason(Event::Attendance7Day), c.season) << c.why;
    EXPECT_EQ(data().isEventActivating(Event::Attendance7Day), c.open) << c.why;
    // The remaining seconds and the open flag must agree: above zero exactly while the window is
    // open.
    EXPECT_EQ(data().getActivationRemainingTimeSeconds(Event::Attendance7Day) > 0, c.open) << c.why;
  }
  at("2030-01-07 12:00:00");
  // The window closes on 14 January at 00:00, six and a half days after this noon, which makes
  // 561600 seconds.
  EXPECT_EQ(data().getActivationRemainingTimeSeconds(Event::Attendance7Day), 6 * 86400 + 43200);
}

TEST_F(AttendanceTest, OneClaimPerCalendarDayInOrderWhileOpen) {
  useSevenDayEvent();
  const Event id = Event::Attendance7Day;
  EXPECT_TRUE(data().hasReadyClaimReward(id));
  EXPECT_EQ(data().getRewardStatus(id, 0), Status::ReadyClaim);
  EXPECT_EQ(data().getRewardStatus(id, 1), Status::InProgress) << "rewards come in order";
  // This claim moves the order on to reward 1 and also uses up the day, so reward 1 is next in
  // line but still InProgress.
  data().setClaimed(id, 0);
  EXPECT_EQ(data().getRewardStatus(id, 0), Status::Claimed);
  EXPECT_EQ(data().getRewardStatus(id, 1), Status::InProgress) << "one claim a calendar day";
  EXPECT_FALSE(data().hasReadyClaimReward(id));

  // The first second of the next date is enough, since dates are compared and not elapsed hours.
  at("2030-01-08 00:00:00");
  EXPECT_EQ(data().getRewardStatus(id, 1), Status::ReadyClaim);
  EXPECT_TRUE(data().hasReadyClaimReward(id));
  data().setClaimed(id, 1);

  at("2030-01-14 12:00:00");  // closed
  // Reward 2 is next in order and the last claim lies days back, so the closed window alone holds
  // it at InProgress. Rewards already claimed keep their status.
  EXPECT_EQ(data().getRewardStatus(id, 2), Status::InProgress);
  EXPECT_FALSE(data().hasReadyClaimReward(id));
  EXPECT_EQ(data().getRewardStatus(id, 1), Status::Claimed);

  at("2030-01-17 04:48:00");  // a new season starts again from reward 0
  EXPECT_EQ(data().getRewardStatus(id, 0), Status::ReadyClaim);
  EXPECT_EQ(data().getRewardStatus(id, 2), Status::InProgress);
  // Claims are stored under a key that ends in the season number. The value is the index of the
  // last claimed reward, so claiming 0 and 1 leaves 1. The default of -1 tells a missing key from
  // a claim of reward 0.
  EXPECT_EQ(engine::Prefs::getInt("Attendance.Claimed.Attendance7Day.0", -1), 1) << "the last season keeps its claims";
}

TEST_F(AttendanceTest, NothingIsReadyOnceEveryRewardIsClaimed) {
  useSevenDayEvent(2);
  const Event id = Event::Attendance7Day;
  data().setClaimed(id, 0);
  at("2030-01-08 09:00:00");
  data().setClaimed(id, 1);
  // Day 3 is inside the open window and the last claim was made the day before, so the used-up
  // list of two rewards is the one reason left for nothing to be ready.
  at("2030-01-09 09:00:00");
  EXPECT_FALSE(data().hasReadyClaimReward(id));
}

TEST_F(AttendanceTest, AnEventWithoutAnAssetReadsAsClosed) {
  useSevenDayEvent();  // only the 7-day event has one
  const Event id = Event::Attendance14Day;
  EXPECT_FALSE(data().isEventActivating(id));
  EXPECT_EQ(data().getActivationRemainingTimeSeconds(id), 0);
  EXPECT_EQ(data().getEventSeason(id), 0);
  EXPECT_EQ(data().getRewardStatus(id, 0), Status::InProgress);
  EXPECT_FALSE(data().hasReadyClaimReward(id));
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no attendance asset for Attendance14Day"), 1);
}

TEST_F(AttendanceTest, UnreadableDatesReadAsNone) {
  useSevenDayEvent();
  // First use happens before the saved texts are spoiled, so the bad dates are met by the reads
  // below and not by the first init.
  data();
  engine::Prefs::setString("Attendance.Start.Attendance7Day", "garbage");
  // Has the shape of a date, but month 13, day 45 and hour 99 are out of range, so matching the
  // layout is not enough.
  engine::Prefs::setString("Attendance.LastClaim.Attendance7Day", "2030-13-45 99:00:00");
  at("2030-01-20 10:00:00");
  // The fallback is the current moment with its hour, unlike the midnight saved at first use.
  // Counted from now, the event is in its first day and open, which lets reward 0 be ready below.
  EXPECT_EQ(data().getStartTime(Event::Attendance7Day), engine::DateTime(2030, 1, 20, 10)) << "no start: now";
  EXPECT_EQ(data().getRewardStatus(Event::Attendance7Day, 0), Status::ReadyClaim) << "no last claim";
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "Attendance.Start.Attendance7Day"), 1);
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "Attendance.LastClaim.Attendance7Day"), 1);
}

// ---- day passes ----

using PassTest = game::testing::CalendarFixture;

// The pass day is the number of elapsed calendar days plus one, and a day can be claimed once it
// is reached. With 7 days, 6 elapsed days are day 7 and still the same pass, while 7 elapsed days
// start a new one at day 1 with no claims.
TEST_F(PassTest, BothTracksOpenAndThePassRestartsAfterItsDays) {
  const char* key = "WeekPass";
  PassRewardData::initPass(key, 7);
  for (PassTrack track : {PassTrack::Free, PassTrack::Iap}) {
    EXPECT_EQ(PassRewardData::getRewardStatus(1, key, track), Status::ReadyClaim) << engine::enumName(track);
    EXPECT_EQ(PassRewardData::getRewardStatus(2, key, track), Status::InProgress) << engine::enumName(track);
  }
  PassRewardData::setClaimedDayReward(1, key, PassTrack::Free);
  EXPECT_EQ(PassRewardData::getRewardStatus(1, key, PassTrack::Free), Status::Claimed);
  EXPECT_EQ(PassRewardData::getRewardStatus(1, key, PassTrack::Iap), Status::ReadyClaim) << "tracks are apart";

  at("2030-01-13 23:59:59");  // 6 elapsed days: day 7, the last
  // initPass runs again after each move of the clock, before any status is read. Inside the pass's
  // days it must leave the claims alone.
  PassRewardData::initPass(key, 7);
  EXPECT_EQ(PassRewardData::getRewardStatus(1, key, PassTrack::Free), Status::Claimed) << "not restarted yet";
  // Nothing was claimed on this track, yet day 7 is ready: unlike attendance rewards, pass days
  // need not be claimed in order.
  EXPECT_EQ(PassRewardData::getRewardStatus(7, key, PassTrack::Iap), Status::ReadyClaim);

  at("2030-01-14 00:00:00");  // the eighth day
  PassRewardData::initPass(key, 7);
  for (PassTrack track : {PassTrack::Free, PassTrack::Iap}) {
    EXPECT_EQ(PassRewardData::getRewardStatus(1, key, track), Status::ReadyClaim) << engine::enumName(track);
    EXPECT_EQ(PassRewardData::getRewardStatus(2, key, track), Status::InProgress) << engine::enumName(track);
  }
  // Each track saves a start of its own, under the pass key followed by the track name.
  EXPECT_TRUE(engine::Prefs::hasKey("Package.Start.WeekPassIap"));
}

}  // namespace
