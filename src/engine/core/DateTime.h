#pragma once
// Calendar time: DateTime is a local date-time in 100 ns ticks from 0001-01-01 00:00:00
// (proleptic Gregorian, years 1 to 9999); TimeSpan is a signed count of ticks.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  /// Rounded to the tick.
  static TimeSpan fromSeconds(double s);
  static TimeSpan fromMinutes(double m);
  static TimeSpan fromHours(double h);
  static TimeSpan fromDays(double d);

  constexpr std::int64_t ticks() const { return ticks_; }
  double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  /// Whole seconds, toward zero, sign kept: -1.5 s gives -1.
  constexpr std::int64_t wholeSeconds() const { return ticks_ / TicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr std::int64_t MinTicks = 0;
  /// 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

  /// 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  /// Invalid fields log an error and give 0001-01-01 00:00:00; use make() to test them.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int millisecond = 0);
  /// Clamped to the representable range.
  static DateTime fromTicks(std::int64_t ticks);

  constexpr std::int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  /// Sunday 0 ... Saturday 6.
  int dayOfWeek() const;
  /// 1 ... 366.
  int dayOfYear() const;
  /// The same day at 00:00:00.
  DateTime date() const;
  TimeSpan timeOfDay() const;

  /// Rounded to the tick. A result outside years 1-9999 logs an error and is clamped.
  DateTime addDays(double days) const;
  DateTime addHours(double hours) const;
  DateTime addMinutes(double minutes) const;
  DateTime addSeconds(double seconds) const;
  DateTime addMilliseconds(double ms) const;
  DateTime add(TimeSpan span) const;

  constexpr auto operator<=>(const DateTime&) const = default;
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator+(TimeSpan s) const { return add(s); }
  DateTime operator-(TimeSpan s) const { return add(-s); }

  /// "yyyy-MM-dd HH:mm:ss".
  std::string toText() const;
  /// Exactly "yyyy-MM-dd HH:mm:ss" with valid fields; nullopt on any deviation.
  static std::optional<DateTime> parse(std::string_view text);

  /// Seconds since 1970-01-01 00:00:00 UTC, taking this as local time at the wall clock's offset
  /// (or the given one). Fractions of a second are dropped toward the past.
  std::int64_t toUnixSeconds() const;
  std::int64_t toUnixSeconds(int utcOffsetSeconds) const;
  /// The local time of a Unix instant at the wall clock's offset (or the given one).
  static DateTime fromUnixSeconds(std::int64_t seconds);
  static DateTime fromUnixSeconds(std::int64_t seconds, int utcOffsetSeconds);

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

 private:
  constexpr explicit DateTime(std::int64_t ticks, int) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

}  // namespace engine
