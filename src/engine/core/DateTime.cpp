/*
 * Keeps a date and time as one count of ticks from 0001-01-01 and converts it to and from calendar
 * fields, text and Unix seconds. Nothing but the count is stored here: date fields are worked out
 * through civilFromDays(), time fields by division and remainder. Fields enter through make(),
 * which the constructor and parse() share, while the add methods all end in add(). make() and
 * parse() answer bad input with nullopt; fromTicks(), add() and fromUnixSeconds() clamp to the
 * ends of the range instead.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719'162;

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
  // Years are counted from March, so a leap day comes last and January and February belong to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = y / 400;
  const std::int64_t yoe = y - era * 400;
  // The 153/5 term gives the days before each month counted from March: 0 for March, 31 for April,
  // 61 for May.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  // For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306, so doe is 135080 and the result 584388
  // + 135080 - 306 = 719162, the value of UnixEpochDays.
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Day 0 of this count is 0000-03-01; 0001-01-01 is day 306.
  return era * 146097 + doe - 306;
}

struct Civil {
  int y, m, d;
};
// Undoes daysFromCivil(). The shifted count must not be negative, because the divisions truncate
// toward zero.
Civil civilFromDays(std::int64_t days) {
  days += 306;
  const std::int64_t era = days / 146097;
  const std::int64_t doe = days - era * 146097;
  // Takes out the leap days before dividing by 365. On the last day of a 400-year cycle, 146096 -
  // 100 + 4 - 1 = 145999 gives year 399, where a plain division would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month index from March: doy 306 gives 10, which becomes January, and the day works out as 306
  // - 306 + 1 = 1.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// Rounds down where plain division rounds toward zero: -15 by 10 gives -2, not -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Saturates beyond the tick range, so a huge span still clamps at the end it heads for (llround
// would give its own out-of-range value); NaN is no time at all.
std::int64_t roundTicks(double v) {
  if (std::isnan(v)) return 0;
  // The limit lies a little below the largest 64-bit value, so what reaches llround always fits.
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::llround(v));
}

// Fills from the right with leading zeros, so 7 at width 2 gives "07". v must not be negative,
// width must not exceed the 8-byte buffer, and digits beyond width are dropped.
void appendNumber(std::string& out, int v, int width) {
  char buf[8];
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  out.append(buf, static_cast<std::size_t>(width));
}
}  // namespace

TimeSpan TimeSpan::fromSeconds(double s) { return TimeSpan(roundTicks(s * TicksPerSecond)); }
TimeSpan TimeSpan::fromMinutes(double m) { return TimeSpan(roundTicks(m * TicksPerMinute)); }
TimeSpan TimeSpan::fromHours(double h) { return TimeSpan(roundTicks(h * TicksPerHour)); }
TimeSpan TimeSpan::fromDays(double d) { return TimeSpan(roundTicks(d * TicksPerDay)); }

bool DateTime::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::daysInMonth(int y, int m) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // No day passes make()'s check against 0.
  if (m < 1 || m > 12) return 0;
  return m == 2 && isLeapYear(y) ? 29 : Days[m - 1];
}

std::optional<DateTime> DateTime::make(int y, int mo, int d, int h, int mi, int s, int ms) {
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
    return std::nullopt;
  std::int64_t ticks = daysFromCivil(y, mo, d) * TicksPerDay + h * TimeSpan::TicksPerHour +
                       mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond +
                       ms * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, 0);
}

// Rejected fields are only logged, so a caller that has to know about them should use make().
DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, int ms) {
  if (auto v = make(y, mo, d, h, mi, s, ms)) {
    ticks_ = v->ticks_;
  } else {
    log::error("DateTime: invalid fields " + std::to_string(y) + "-" + std::to_string(mo) + "-" + std::to_string(d) +
               " " + std::to_string(h) + ":" + std::to_string(mi) + ":" + std::to_string(s) + "." +
               std::to_string(ms));
  }
}

DateTime DateTime::fromTicks(std::int64_t t) { return DateTime(t < MinTicks ? MinTicks : (t > MaxTicks ? MaxTicks : t), 0); }

// Each of these three repeats the whole conversion; toText() converts once and reads all three
// fields from it.
int DateTime::year() const { return civilFromDays(ticks_ / TicksPerDay).y; }
int DateTime::month() const { return civilFromDays(ticks_ / TicksPerDay).m; }
int DateTime::day() const { return civilFromDays(ticks_ / TicksPerDay).d; }
int DateTime::hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
// Counts from 1, so 1 February is 31 + 1 = 32.
int DateTime::dayOfYear() const {
  std::int64_t days = ticks_ / TicksPerDay;
  return static_cast<int>(days - daysFromCivil(civilFromDays(days).y, 1, 1)) + 1;
}
DateTime DateTime::date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, 0); }
TimeSpan DateTime::timeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

DateTime DateTime::add(TimeSpan span) const {
  // Compares the span with the room left on either side instead of adding first, so even a span
  // saturated by roundTicks() cannot overflow.
  if (span.ticks() > MaxTicks - ticks_ || span.ticks() < MinTicks - ticks_) {
    log::error("DateTime: " + toText() + " plus " + std::to_string(span.ticks()) + " ticks leaves years 1-9999");
    return DateTime(span.ticks() > 0 ? MaxTicks : MinTicks, 0);
  }
  return DateTime(ticks_ + span.ticks(), 0);
}

DateTime DateTime::addDays(double v) const { return add(TimeSpan::fromDays(v)); }
DateTime DateTime::addHours(double v) const { return add(TimeSpan::fromHours(v)); }
DateTime DateTime::addMinutes(double v) const { return add(TimeSpan::fromMinutes(v)); }
DateTime DateTime::addSeconds(double v) const { return add(TimeSpan::fromSeconds(v)); }
DateTime DateTime::addMilliseconds(double v) const {
  return add(TimeSpan(roundTicks(v * TimeSpan::TicksPerMillisecond)));
}

// Writes the 19-character form that parse() reads. Fractions of a second are dropped, so a round
// trip loses them.
std::string DateTime::toText() const {
  Civil c = civilFromDays(ticks_ / TicksPerDay);
  std::string out;
  out.reserve(19);
  appendNumber(out, c.y, 4);
  out += '-';
  appendNumber(out, c.m, 2);
  out += '-';
  appendNumber(out, c.d, 2);
  out += ' ';
  appendNumber(out, hour(), 2);
  out += ':';
  appendNumber(out, minute(), 2);
  out += ':';
  appendNumber(out, second(), 2);
  return out;
}

std::optional<DateTime> DateTime::parse(std::string_view s) {
  // yyyy-MM-dd HH:mm:ss
  static constexpr std::string_view Shape = "0000-00-00 00:00:00";
  if (s.size() != Shape.size()) return std::nullopt;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A '0' in Shape stands for any digit; other characters must match exactly. num() can
    // therefore read digits unchecked.
    if (Shape[i] == '0') {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
    } else if (s[i] != Shape[i]) {
      return std::nullopt;
    }
  }
  auto num = [&](std::size_t at, std::size_t len) {
    int v = 0;
    for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (s[i] - '0');
    return v;
  };
  // Ranges are left to make(): "2023-02-30 00:00:00" has the right shape but still gives nullopt.
  return make(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2));
}

// Uses the offset reported at the time of the call, not one looked up for the date held.
std::int64_t DateTime::toUnixSeconds() const { return toUnixSeconds(WallClock::utcOffsetSeconds()); }
std::int64_t DateTime::toUnixSeconds(int offset) const {
  // The ticks are local time, so the offset is taken off: 01:00 on 1970-01-01 at offset 3600 gives
  // 0. Flooring puts half a second before 1970 at -1 rather than 0.
  return floorDiv(ticks_ - UnixEpochDays * TicksPerDay, TimeSpan::TicksPerSecond) - offset;
}
DateTime DateTime::fromUnixSeconds(std::int64_t seconds) { return fromUnixSeconds(seconds, WallClock::utcOffsetSeconds()); }
DateTime DateTime::fromUnixSeconds(std::int64_t seconds, int offset) {
  const std::int64_t maxSeconds = MaxTicks / TimeSpan::TicksPerSecond;
  // Checked before adding, so no saved value read back can overflow the sum.
  const std::int64_t base = static_cast<std::int64_t>(offset) + UnixEpochDays * 86'400;
  const bool outside = seconds < -base || seconds > maxSeconds - base;
  // Out-of-range input becomes -1 or maxSeconds + 1, which the next test catches and clamps to the
  // nearer end. With offset 0, second 0 becomes 62135596800, midnight on 1970-01-01.
  std::int64_t s = outside ? (seconds < 0 ? -1 : maxSeconds + 1) : seconds + base;
  if (s < 0 || s > maxSeconds) {
    log::error("DateTime: Unix time " + std::to_string(seconds) + " leaves years 1-9999");
    return DateTime(s < 0 ? MinTicks : MaxTicks, 0);
  }
  return DateTime(s * TimeSpan::TicksPerSecond, 0);
}

}  // namespace engine
