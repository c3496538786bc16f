// The manual wall clock and DateTime / TimeSpan.
#include <unistd.h>

#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ManualWallClock.h"

namespace engine {
namespace {

using testing::Fixture;

class WallClockTest : public Fixture {};

// Dereferences the parse result unchecked, so pass only text that is a valid date in the exact
// format.
DateTime at(std::string_view text) { return *DateTime::parse(text); }

TEST_F(WallClockTest, StartsOnMondayMorningAndFollowsFrames) {
  EXPECT_TRUE(WallClock::isManual());
  EXPECT_EQ(WallClock::now().toText(), "2030-01-07 09:00:00");
  EXPECT_EQ(WallClock::now().dayOfWeek(), 1);
  EXPECT_EQ(WallClock::utcOffsetSeconds(), 0);
  EXPECT_EQ(WallClock::utcNow(), WallClock::now());
  // Four frames of 0.5 s move the clock by 2 s.
  stepFrames(4, 0.5f);
  EXPECT_EQ(WallClock::now(), at("2030-01-07 09:00:02"));
  // Raw deltas, not the clamped or scaled ones.
  Time::setTimeScale(0.f);
  // Time's own delta would be capped and then scaled to zero here, yet the wall clock gains the
  // full 1.25 s.
  step(1.f);
  step(0.25f);
  EXPECT_EQ(WallClock::now(), at("2030-01-07 09:00:03").addSeconds(0.25));
}

TEST_F(WallClockTest, SetAdvanceFreezeAndOffset) {
  // 2031 is not a leap year, so two half-second frames carry the last second of February 28 into
  // March 1.
  wallClock().set("2031-02-28 23:59:59");
  step(0.5f);
  step(0.5f);
  EXPECT_EQ(WallClock::now(), at("2031-03-01 00:00:00"));

  // Advancing the clock by hand must not run a frame. The 26 hours go from midnight on March 1 to
  // 02:00 on March 2.
  const auto frame = engine().frameCount();
  wallClock().advanceSeconds(3600 * 26);
  EXPECT_EQ(engine().frameCount(), frame);
  EXPECT_EQ(WallClock::now(), at("2031-03-02 02:00:00"));

  // Freezing only cuts the clock off from frames: ten of them change nothing, while an explicit
  // advance still counts.
  wallClock().freeze();
  stepFrames(10, 0.5f);
  EXPECT_EQ(WallClock::now(), at("2031-03-02 02:00:00"));
  wallClock().advance(TimeSpan::fromMinutes(5));
  EXPECT_EQ(WallClock::now(), at("2031-03-02 02:05:00"));
  // The 5 s of frames that passed while frozen are not caught up. Only the two steps after thawing
  // add their second.
  wallClock().freeze(false);
  step(0.5f);
  step(0.5f);
  EXPECT_EQ(WallClock::now(), at("2031-03-02 02:05:01"));

  // The offset leaves local time alone and moves UTC: 02:05:01 local less 3600 s is 01:05:01.
  wallClock().setOffsetSeconds(3600);
  EXPECT_EQ(WallClock::utcOffsetSeconds(), 3600);
  EXPECT_EQ(WallClock::utcNow(), at("2031-03-02 01:05:01"));
  // Without an argument both conversions use the clock's current offset, so at one hour ahead the
  // epoch reads as 01:00 local time.
  EXPECT_EQ(at("1970-01-01 01:00:00").toUnixSeconds(), 0);
  EXPECT_EQ(DateTime::fromUnixSeconds(0), at("1970-01-01 01:00:00"));

  // Unreadable text is reported with one error line and does not throw.
  wallClock().set("not a time");
  EXPECT_EQ(log().expect(LogLevel::Error, "cannot read"), 1);
}

// Replaces the fixture's configuration so the engine starts outside testing mode with a given
// start time.
class WallClockStartTest : public Fixture {
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    // With testing off, the manual clock the test sees has to come from wallClockStart.
    c.testing = false;
    // Outside testing the data folder would default to the player's own, which another running
    // instance may hold; this test keeps to a folder of its own process.
    c.persistentDataPath = ::testing::TempDir() + std::to_string(::getpid()) + "_wallclock_start";
    c.wallClockStart = DateTime(2032, 6, 1, 12, 30);
    return c;
  }
};

TEST_F(WallClockStartTest, AStartTimeRunsTheManualClock) {
  EXPECT_TRUE(WallClock::isManual());
  EXPECT_EQ(WallClock::now().toText(), "2032-06-01 12:30:00");
  step(0.5f);
  step(0.5f);
  EXPECT_EQ(WallClock::now().toText(), "2032-06-01 12:30:01");
}

class DateTimeTest : public Fixture {};

TEST_F(DateTimeTest, FieldsTable) {
  struct Row {
    const char* text;
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
  };
  // The rows sit on calendar edges. 2000 and 2024 have a February 29, but 1900 does not, so its
  // March 1 is day 31 + 28 + 1 = 60. Weekdays count from Sunday as 0, days of the year from 1, and
  // the first and last supported dates are included.
  const Row rows[] = {
      {"2024-02-29 13:45:07", 2024, 2, 29, 13, 45, 7, 4, 60},
      {"2000-02-29 00:00:00", 2000, 2, 29, 0, 0, 0, 2, 60},
      {"1900-03-01 23:59:59", 1900, 3, 1, 23, 59, 59, 4, 60},
      {"0001-01-01 00:00:00", 1, 1, 1, 0, 0, 0, 1, 1},
      {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59, 5, 365},
      {"2030-12-31 06:00:00", 2030, 12, 31, 6, 0, 0, 2, 365},
      {"2028-12-31 06:00:00", 2028, 12, 31, 6, 0, 0, 0, 366},
      {"1970-01-01 00:00:00", 1970, 1, 1, 0, 0, 0, 4, 1},
  };
  for (const Row& r : rows) {
    auto d = DateTime::parse(r.text);
    ASSERT_TRUE(d) << r.text;
    EXPECT_EQ(d->year(), r.year) << r.text;
    EXPECT_EQ(d->month(), r.month) << r.text;
    EXPECT_EQ(d->day(), r.day) << r.text;
    EXPECT_EQ(d->hour(), r.hour) << r.text;
    EXPECT_EQ(d->minute(), r.minute) << r.text;
    EXPECT_EQ(d->second(), r.second) << r.text;
    EXPECT_EQ(d->dayOfWeek(), r.dayOfWeek) << r.text;
    EXPECT_EQ(d->dayOfYear(), r.dayOfYear) << r.text;
    EXPECT_EQ(d->toText(), r.text);
    EXPECT_EQ(d->date().toText().substr(0, 10), std::string(r.text).substr(0, 10));
    // None of the three can be negative, so a sum of zero means the time of day was cleared
    // entirely.
    EXPECT_EQ(d->date().hour() + d->date().minute() + d->date().second(), 0);
  }
  DateTime ms(2024, 1, 2, 3, 4, 5, 678);
  EXPECT_EQ(ms.millisecond(), 678);
  EXPECT_EQ(ms.timeOfDay().ticks(), (3 * 3600 + 4 * 60 + 5) * TimeSpan::TicksPerSecond + 678 * TimeSpan::TicksPerMillisecond);
  // MaxTicks is the last tick of year 9999; the text drops the fraction of a second.
  EXPECT_EQ(DateTime::fromTicks(DateTime::MaxTicks).toText(), "9999-12-31 23:59:59");
}

TEST_F(DateTimeTest, ArithmeticTable) {
  struct Row {
    DateTime got;
    const char* want;
  };
  // Fractions are honoured, so 1.5 days is 36 hours. Taking 90.5 s from 09:00:00 gives 08:58:29.5,
  // and the text shows 08:58:29 because it cuts the half second off.
  const Row rows[] = {
      {at("2024-02-28 23:00:00").addHours(1), "2024-02-29 00:00:00"},
      {at("2023-02-28 12:00:00").addDays(1), "2023-03-01 12:00:00"},
      {at("2029-12-31 23:59:59").addSeconds(1), "2030-01-01 00:00:00"},
      {at("2030-01-01 00:00:00").addDays(-1), "2029-12-31 00:00:00"},
      {at("2030-01-07 09:00:00").addHours(0.25), "2030-01-07 09:15:00"},
      {at("2030-01-07 09:00:00").addDays(1.5), "2030-01-08 21:00:00"},
      {at("2030-01-07 09:00:00").addSeconds(-90.5), "2030-01-07 08:58:29"},
      {at("2030-04-30 10:00:00").addMinutes(14 * 60), "2030-05-01 00:00:00"},
      {at("2030-01-07 09:00:00") + TimeSpan::fromDays(365), "2031-01-07 09:00:00"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got.toText(), r.want);
  // Rounded to the tick, ties away from zero.
  EXPECT_EQ(at("2030-01-07 09:00:00").addSeconds(0.00000005).ticks() - at("2030-01-07 09:00:00").ticks(), 1);
  EXPECT_EQ(at("2030-01-07 09:00:00").addHours(0.25) - at("2030-01-07 09:00:00"), TimeSpan::fromMinutes(15));

  // The right side is 09:00:01.5, so the span is -1.5 s, or -15,000,000 ticks. wholeSeconds cuts
  // toward zero and gives -1, not -2.
  TimeSpan back = at("2030-01-07 09:00:00") - at("2030-01-07 09:00:01").addMilliseconds(500);
  EXPECT_EQ(back.ticks(), -15'000'000);
  EXPECT_EQ(back.wholeSeconds(), -1);
  EXPECT_DOUBLE_EQ(back.totalSeconds(), -1.5);
  EXPECT_LT(back, TimeSpan());
  // 36 hours, seen as 1.5 days and as 129600 whole seconds.
  TimeSpan day = at("2030-01-08 21:00:00") - at("2030-01-07 09:00:00");
  EXPECT_DOUBLE_EQ(day.totalDays(), 1.5);
  EXPECT_DOUBLE_EQ(day.totalHours(), 36);
  EXPECT_EQ(day.wholeSeconds(), 129600);
  EXPECT_LT(at("2030-01-07 09:00:00"), at("2030-01-07 09:00:01"));
  EXPECT_EQ(at("2030-01-07 09:00:00"), DateTime(2030, 1, 7, 9));

  // Results past either end stick to that end and do not wrap: the first tick is 0, the last
  // MaxTicks.
  EXPECT_EQ(at("9999-12-31 00:00:00").addDays(2).ticks(), DateTime::MaxTicks);
  EXPECT_EQ(at("0001-01-01 00:00:00").addSeconds(-1).ticks(), 0);
  // Spans too large for the tick count clamp at the end they head for.
  EXPECT_EQ(at("2030-01-07 09:00:00").addDays(1e30).ticks(), DateTime::MaxTicks);
  EXPECT_EQ(at("2030-01-07 09:00:00").addSeconds(-1e300).ticks(), 0);
  EXPECT_EQ((at("2030-01-07 09:00:00") + TimeSpan::fromHours(1e20)).ticks(), DateTime::MaxTicks);
  // One line for each of the five clamped results above.
  EXPECT_EQ(log().expect(LogLevel::Error, "leaves years 1-9999"), 5);
  // A date that does not exist falls back to tick 0 with an error of its own; it does not roll
  // over to March 1.
  EXPECT_EQ(DateTime(2023, 2, 29).ticks(), 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "invalid fields"), 1);
}

TEST_F(DateTimeTest, ParseIsExact) {
  // Parsing takes one fixed-width form only. Impossible dates and times, a missing zero, a T or
  // slashes as separators, outer spaces, a sign, year 0 and a date without a time all give
  // nullopt, and nothing is adjusted to fit.
  for (const char* bad : {"2024-02-30 00:00:00", "2023-02-29 00:00:00", "2024-2-01 00:00:00", "2024-02-01T00:00:00",
                          "2024-02-01 24:00:00", "2024-02-01 00:60:00", "2024-02-01 00:00:60", "0000-01-01 00:00:00",
                          " 2024-02-01 00:00:00", "2024-02-01 00:00:00 ", "2024-02-01", "", "+024-01-01 00:00:00",
                          "2024-13-01 00:00:00", "2024/02/01 00:00:00", "2024-02-01 00:00:0x"})
    EXPECT_EQ(DateTime::parse(bad), std::nullopt) << bad;
}

TEST_F(DateTimeTest, UnixSecondsBothWays) {
  EXPECT_EQ(at("2030-01-07 09:00:00").toUnixSeconds(), 1894006800);
  EXPECT_EQ(DateTime::fromUnixSeconds(1894006800), at("2030-01-07 09:00:00"));
  // An offset of -3600 means local time is an hour behind UTC, so the same local reading is 3600 s
  // later in Unix time.
  EXPECT_EQ(at("2030-01-07 09:00:00").toUnixSeconds(-3600), 1894006800 + 3600);
  // 19800 s is five and a half hours.
  EXPECT_EQ(DateTime::fromUnixSeconds(0, 19800).toText(), "1970-01-01 05:30:00");
  // Half a second before the epoch rounds down to -1; cutting toward zero would give 0.
  EXPECT_EQ(at("1969-12-31 23:59:59").addMilliseconds(500).toUnixSeconds(0), -1);
  EXPECT_EQ(at("0001-01-01 00:00:00").toUnixSeconds(0), -62135596800LL);
  // Out of range, however far: clamped with a line (a saved time read back may be anything).
  EXPECT_EQ(DateTime::fromUnixSeconds(std::numeric_limits<std::int64_t>::max(), 3600).ticks(), DateTime::MaxTicks);
  // Adding the offset to the smallest or largest 64-bit value would overflow, so these inputs must
  // be caught before a plain sum is made.
  EXPECT_EQ(DateTime::fromUnixSeconds(std::numeric_limits<std::int64_t>::min(), -3600).ticks(), 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "leaves years 1-9999"), 2);
}

}  // namespace
}  // namespace engine
