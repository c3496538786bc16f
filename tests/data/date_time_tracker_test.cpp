// The calendar helpers, the week numbers around each New Year, today's online time at start-up and
// on the tracker's frames, and start-up over saved dates that do not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InitScript.h"
#include "data/CalendarFixture.h"
#include "data/DateTimeTracker.h"
#include "data/GameSettings.h"
#include "data/PackageDayRewardTracker.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "data/UserProfile.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"
#include "engine/testing/AppEvents.h"

namespace {
using namespace game;
using engine::DateTime;
constexpr int Monday = 1;

using DateTimeTrackerTest = game::testing::CalendarFixture;

TEST_F(DateTimeTrackerTest, CalendarHelpers) {
  struct Row {
    const char* why;
    const char* now;
    int leftToday;
    const char* thisMonday;
    const char* nextMonday;
    bool pastMidnight;  // didPassOverTimeHour(0)
    int dateInt;
  };
  const std::vector<Row> rows = {
      {"half a minute before midnight", "2030-01-09 23:59:30", 30, "2030-01-07", "2030-01-14", true, 20300109},
      {"midnight: a whole day left, and not past midnight + 0", "2030-01-10 00:00:00", 86400, "2030-01-07",
       "2030-01-14", false, 20300110},
      {"one second after midnight is past it", "2030-01-10 00:00:01", 86399, "2030-01-07", "2030-01-14", true,
       20300110},
      {"on a Monday the current Monday is today, the next one seven days on", "2030-01-07 12:00:00", 43200,
       "2030-01-07", "2030-01-14", true, 20300107},
      {"on a Sunday the current Monday is six days back, the next one day ahead", "2030-01-13 12:00:00", 43200,
       "2030-01-07", "2030-01-14", true, 20300113},
      {"across a month and a year", "2030-12-31 18:00:00", 21600, "2030-12-30", "2031-01-06", true, 20301231},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    at(r.now);
    EXPECT_EQ(DateTimeTracker::getTimeLeftUntilTomorrow(), r.leftToday);
    EXPECT_EQ(DateTimeTracker::getCurrentWeekday(Monday).toText(), std::string(r.thisMonday) + " 00:00:00");
    EXPECT_EQ(DateTimeTracker::getNextWeekday(Monday).toText(), std::string(r.nextMonday) + " 00:00:00");
    EXPECT_EQ(DateTimeTracker::getTimeLeftUntilNextWeek(),
              (DateTimeTracker::getNextWeekday(Monday) - engine::WallClock::now()).wholeSeconds());
    EXPECT_EQ(DateTimeTracker::didPassOverTimeHour(0), r.pastMidnight);
    EXPECT_EQ(DateTimeTracker::getNowDateInt(), r.dateInt);
  }
  at("2030-01-07 06:00:00");
  EXPECT_FALSE(DateTimeTracker::didPassOverTimeHour(6.f));  // equal is not later
  EXPECT_TRUE(DateTimeTracker::didPassOverTimeHour(5.5f));
}

TEST_F(DateTimeTrackerTest, WeekNumbersAroundEachNewYear) {
  // Week 1 is the first full Monday week; the days before it take the previous year's last week
  // number, behind the new year's digits.
  const std::vector<std::pair<const char*, int>> rows = {
      {"2026-01-04", 202652}, {"2026-01-05", 202601}, {"2026-12-31", 202652},
      {"2027-01-01", 202752},  // a Friday: the example of the week rule
      {"2027-01-03", 202752}, {"2027-01-04", 202701}, {"2027-12-31", 202752},
      {"2028-01-01", 202852}, {"2028-01-02", 202852}, {"2028-01-03", 202801},
      {"2028-12-31", 202852},  // a leap year ending on a Sunday
      {"2029-01-01", 202901},  // the year starts on a Monday: no days before week 1
      {"2029-12-31", 202953},  // ... so it has a week 53
      {"2030-01-01", 203053}, {"2030-01-06", 203053}, {"2030-01-07", 203001}, {"2030-12-31", 203052},
      {"2031-01-01", 203152}, {"2031-01-05", 203152}, {"2031-01-06", 203101},
  };
  for (const auto& [date, weekInt] : rows) {
    SCOPED_TRACE(date);
    at(std::string(date) + " 12:00:00");
    EXPECT_EQ(DateTimeTracker::getNowWeekInt(), weekInt);
    EXPECT_EQ(DateTimeTracker::getWeekOfYear(), weekInt % 100);
  }
}

TEST_F(DateTimeTrackerTest, InitRestoresTodaysOnlineTimeOnlyOnTheSameDay) {
  at("2030-01-07 20:00:00");
  DateTimeTracker::updateOnlineTime(95.f);
  DateTimeTracker::saveOnlineTimeData();
  at("2030-01-07 23:00:00");
  DateTimeTracker::init();
  EXPECT_FLOAT_EQ(DateTimeTracker::todayOnlineTime(), 95.f);  // what was saved, not the frames since
  at("2030-01-08 08:00:00", false);
  DateTimeTracker::init();
  EXPECT_EQ(DateTimeTracker::todayOnlineTime(), 0.f);
  EXPECT_EQ(DateTimeTracker::onlineDate().toText(), "2030-01-08 00:00:00");
}

TEST_F(DateTimeTrackerTest, OnlineTimeCountsRunningFramesAcrossMidnightAndNotThePause) {
  at("2030-01-07 23:59:00");
  DateTimeTracker::resetOnlineTime();
  stepFrames(60, 0.5f);  // 30 s of play
  EXPECT_NEAR(DateTimeTracker::todayOnlineTime(), 30.f, 1e-3);
  ASSERT_EQ(TimedRewardScheduler::countToNextReward(TimedRewardId::Gold1, 3).availableCount, 0);

  wallClock().set("2030-01-07 23:59:59");
  wallClock().freeze(false);
  step(0.5f);  // the clock reaches 23:59:59.5
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Gold1).availableCount, 0);
  step(1.f);  // the first frame past midnight starts the new day and refills the row
  EXPECT_EQ(DateTimeTracker::onlineDate().toText(), "2030-01-08 00:00:00");
  EXPECT_EQ(DateTimeTracker::todayOnlineTime(), 1.f);
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Gold1).availableCount, 3);

  app().pause();
  step(1.f);  // the pause arrives before this frame's update, which counts nothing
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat(Texts::onlineTimeKey), 1.f);  // saved on pause
  EXPECT_EQ(engine::Prefs::getString(Texts::onlineDateKey), "2030-01-08 00:00:00");
  stepFrames(10, 1.f);  // frames while paused count nothing
  wallClock().advanceSeconds(3600);  // nor does an hour in the background
  app().resume();
  step(0.25f);  // the measure restarts from the resume
  step(0.25f);
  EXPECT_FLOAT_EQ(DateTimeTracker::todayOnlineTime(), 1.25f);
}

TEST_F(DateTimeTrackerTest, SettersSaveAndDefaults) {
  EXPECT_EQ(DateTimeTracker::getSignedDay(), 0);
  EXPECT_EQ(DateTimeTracker::getPrevOnlineTimeInDay(), 0);
  const auto before = commits();
  DateTimeTracker::setSignedDay(4);
  DateTimeTracker::setOnlineTimeInDay(600);
  DateTimeTracker::setLastOnlineDate(20300107);
  EXPECT_EQ(commits(), before + 3);
  engine::Prefs::reopen();
  EXPECT_EQ(DateTimeTracker::getSignedDay(), 4);
  EXPECT_EQ(DateTimeTracker::getPrevOnlineTimeInDay(), 600);
  EXPECT_EQ(engine::Prefs::getInt(Texts::lastOnlineDateKey), 20300107);
}

TEST_F(DateTimeTrackerTest, SavedDateThatDoesNotParseIsNoDate) {
  engine::Prefs::setString(Texts::onlineDateKey, "2030-02-30 10:00:00");
  DateTime out = DateTime(2030, 1, 1);
  EXPECT_FALSE(DateTimeTracker::getSavedDateTime(Texts::onlineDateKey, out));
  EXPECT_EQ(out, DateTime());
  EXPECT_FALSE(DateTimeTracker::getSavedDateTime(Texts::onlineDateKey, out));  // reported once
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "Dates.OnlineDate"), 1);
  EXPECT_FALSE(DateTimeTracker::getSavedDateTime("Dates.Absent", out));  // absent: silent
  EXPECT_EQ(log().count(engine::LogLevel::Warning), 1);
}

// Garbage under every date key start-up and the first screens read: each reads as no date with
// one line, and start-up completes.
TEST_F(DateTimeTrackerTest, StartUpCompletesOverGarbageDates) {
  const std::vector<std::string> keys = {
      std::string(Texts::onlineDateKey),
      TimedRewardScheduler::dateKey("CumulativeReward"),
      TimedRewardScheduler::dateKey("ArtifactAd"),
      TimedRewardScheduler::dateKey("DailyLogin"),
      TimedRewardScheduler::dateKey("Stamina"),
      TimedRewardScheduler::dateKey("OnlineReward:1"),
      std::string(Texts::packageStartPrefix) + "StarterPack",
  };
  for (const std::string& key : keys) engine::Prefs::setString(key, "\xff not a date \x01");
  engine::Prefs::setFloat(Texts::onlineTimeKey, 50.f);

  InitScript::instance();
  ASSERT_TRUE(stepUntil([] { return InitScript::instance()->isInitializationComplete(); }, 10));
  EXPECT_LT(DateTimeTracker::todayOnlineTime(), 1.f);  // the saved 50 s were not today's
  EXPECT_EQ(GameSettings::sessionCount(), 1);
  EXPECT_NE(UserProfile::mainUser(), nullptr);
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyLogin).availableCount, 1);
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina).availableCount, 0);
  EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot("OnlineReward:1").availableCount, 1);
  EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod("StarterPack"), -1);
  for (const std::string& key : keys) EXPECT_EQ(log().expect(engine::LogLevel::Warning, key), 1) << key;
}

}  // namespace
