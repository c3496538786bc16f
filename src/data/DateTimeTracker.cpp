/*
 * Turns the wall clock into days, weeks and countdowns, and keeps date-times as text in the
 * preferences. The online time lives in memory: init restores it, updateOnlineTime adds to it, and
 * saveOnlineTimeData writes it with its date, which the next init compares with today. Nothing
 * here notices midnight by itself, so a caller has to use resetOnlineTime when the day changes.
 */
#include "data/DateTimeTracker.h"

#include <set>
#include <string>

#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"

namespace game::DateTimeTracker {

namespace {

using engine::DateTime;

struct State {
  float todayOnlineTime = 0;
  DateTime onlineDate = engine::WallClock::now().date();
};
engine::StaticSlot<State> state("DateTimeTracker");
// Keys whose unreadable text was already reported: one line per key until it is written again.
engine::StaticSlot<std::set<std::string, std::less<>>> reported("DateTimeTracker.reported");

DateTime today() { return engine::WallClock::now().date(); }

int daysInYear(int year) { return DateTime::isLeapYear(year) ? 366 : 365; }

// Week number from the weekday of 1 January (Sunday 0) and the day of the year (1-based).
int weekFrom(int year, int jan1Weekday, int dayOfYear) {
  // Ranges from 1 to 7: Monday (1) gives 1, Sunday (0) gives 2 and Tuesday (2) gives 7.
  const int firstMonday = 1 + (8 - jan1Weekday) % 7;  // day of the year of the first Monday
  if (dayOfYear >= firstMonday) return (dayOfYear - firstMonday) / 7 + 1;
  const int previous = daysInYear(year - 1);
  // Steps the weekday back by the length of the previous year; the added 7 is needed because the
  // remainder of a negative number is negative. For 2027, which starts on a Friday, (5 - 365) % 7
  // is -3, made 4: 2026 starts on a Thursday.
  const int previousJan1Weekday = ((jan1Weekday - previous) % 7 + 7) % 7;
  // Recurses at most once, since the last day of a year lies past its first Monday. For 2026 that
  // Monday is day 5, and (365 - 5) / 7 + 1 is week 52.
  return weekFrom(year - 1, previousJan1Weekday, previous);
}

}  // namespace

void init() {
  State& s = state.get();
  s.onlineDate = today();
  DateTime saved;
  // The read comes first in the condition because it fills saved, which the date comparison then
  // uses.
  s.todayOnlineTime =
      getSavedDateTime(Texts::onlineDateKey, saved) && saved.date() == s.onlineDate
          ? engine::Prefs::getFloat(Texts::onlineTimeKey, 0.f)
          : 0.f;
}

float todayOnlineTime() { return state->todayOnlineTime; }
DateTime onlineDate() { return state->onlineDate; }
void updateOnlineTime(float delta) { state->todayOnlineTime += delta; }

void resetOnlineTime() {
  state->onlineDate = today();
  state->todayOnlineTime = 0;
}

void saveOnlineTimeData() {
  engine::Prefs::setFloat(Texts::onlineTimeKey, state->todayOnlineTime);
  // The flush in saveOnlineDate also covers the float set above, so time and date are saved
  // together.
  saveOnlineDate();
}

void saveOnlineDate() { saveDateTime(Texts::onlineDateKey, state->onlineDate); }

void writeDateTime(std::string_view key, DateTime date) {
  // Forgets an earlier report on this key, so text that becomes unreadable again is logged again.
  if (reported.has()) {
    auto it = reported->find(key);
    if (it != reported->end()) reported->erase(it);
  }
  engine::Prefs::setString(key, date.toText());
}

void saveDateTime(std::string_view key, DateTime date) {
  writeDateTime(key, date);
  engine::Prefs::save();
}

void saveDateTimeNow(std::string_view key) { saveDateTime(key, engine::WallClock::now()); }

bool getSavedDateTime(std::string_view key, DateTime& output) {
  output = DateTime();
  if (!engine::Prefs::hasKey(key)) return false;
  const std::string text = engine::Prefs::getString(key);
  const auto parsed = DateTime::parse(text);
  if (!parsed) {
    if (!reported->emplace(key).second) return false;
    engine::log::warning("saved date under '" + std::string(key) + "' does not read (\"" + text.substr(0, 64) +
                         "\"): taken as no date");
    return false;
  }
  output = *parsed;
  return true;
}

DateTime getTomorrowDate() { return engine::WallClock::now().addDays(1).date(); }

int getTimeLeftUntilTomorrow() {
  return saturatingInt((getTomorrowDate() - engine::WallClock::now()).wholeSeconds());
}

DateTime getCurrentWeekday(int day) {
  const DateTime t = today();
  // Subtracts the 0 to 6 days since the wanted weekday. On a Wednesday (3), day 5 gives -2, made
  // 5: the Friday five days ago, not the coming one.
  return t.addDays(-(((t.dayOfWeek() - day) % 7 + 7) % 7));
}

DateTime getNextWeekday(int day) { return getCurrentWeekday(day).addDays(7); }

int getTimeLeftUntilNextWeek() {
  return saturatingInt((getNextWeekday(1) - engine::WallClock::now()).wholeSeconds());
}

int weekOfYear(DateTime date) {
  const int doy = date.dayOfYear();
  // Walks back to the weekday of 1 January: if day 10 is a Wednesday, (3 - 9) % 7 is -6, made 1, a
  // Monday.
  const int jan1Weekday = ((date.dayOfWeek() - (doy - 1)) % 7 + 7) % 7;
  return weekFrom(date.year(), jan1Weekday, doy);
}

int getWeekOfYear() { return weekOfYear(today()); }

int getNowWeekInt() { return today().year() * 100 + getWeekOfYear(); }

int getNowDateInt() {
  // The clock is read once, so year, month and day belong to one date even around midnight.
  const DateTime t = today();
  return t.year() * 10000 + t.month() * 100 + t.day();
}

bool didPassOverTimeHour(float timeHour) {
  const DateTime now = engine::WallClock::now();
  return now > now.date().addHours(timeHour);
}

int getSignedDay() { return engine::Prefs::getInt(Texts::signedDayKey, 0); }

void setSignedDay(int day) {
  engine::Prefs::setInt(Texts::signedDayKey, day);
  engine::Prefs::save();
}

int getPrevOnlineTimeInDay() { return engine::Prefs::getInt(Texts::onlineTimeInDayKey, 0); }

void setOnlineTimeInDay(int time) {
  engine::Prefs::setInt(Texts::onlineTimeInDayKey, time);
  engine::Prefs::save();
}

void setLastOnlineDate(int date) {
  engine::Prefs::setInt(Texts::lastOnlineDateKey, date);
  engine::Prefs::save();
}

}  // namespace game::DateTimeTracker
