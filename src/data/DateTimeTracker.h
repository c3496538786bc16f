#pragma once
// Local-time calendar helpers and the saved date-time texts of every clock-limited feature, with
// today's online play time. One state per process. A day begins at local midnight, a week on
// Monday at local midnight; "now" is always the engine's wall clock.
#include <string_view>

#include "engine/core/DateTime.h"

namespace game::DateTimeTracker {

/// Start-up: today becomes the online date; the saved online time is restored when it was saved
/// today, else today's time starts at 0. Writes nothing.
void init();

/// Seconds played today (in memory; saved on pause and quit).
float todayOnlineTime();
/// The local day todayOnlineTime counts (midnight). Before init: the day of first use.
engine::DateTime onlineDate();
void updateOnlineTime(float delta);
/// Today becomes the online date and its time 0. Not saved.
void resetOnlineTime();
/// Writes the online time and the online date, and saves.
void saveOnlineTimeData();
void saveOnlineDate();

/// Writes the date-time text under key and saves.
void saveDateTime(std::string_view key, engine::DateTime date);
void saveDateTimeNow(std::string_view key);
/// Writes the text without saving, for a caller that saves it together with other values.
void writeDateTime(std::string_view key, engine::DateTime date);
/// The date saved under key. False, with output the earliest date, when the key is absent or its
/// text does not parse (that logs one line naming the key).
bool getSavedDateTime(std::string_view key, engine::DateTime& output);

/// (now + 1 day) at midnight, and the whole seconds until then.
engine::DateTime getTomorrowDate();
int getTimeLeftUntilTomorrow();
/// The latest date, today included, that falls on day (Sunday 0 ... Saturday 6), at midnight.
engine::DateTime getCurrentWeekday(int day);
/// getCurrentWeekday(day) + 7 days: for Monday, the start of next week.
engine::DateTime getNextWeekday(int day);
int getTimeLeftUntilNextWeek();
/// Week 1 is the first full Monday-to-Sunday week of the year; the days of January before it
/// take the last week number of the previous year.
int getWeekOfYear();
int weekOfYear(engine::DateTime date);
/// Year of today × 100 + getWeekOfYear(): 1 January 2027, a Friday, gives 202752.
int getNowWeekInt();
/// Year × 10000 + month × 100 + day of today.
int getNowDateInt();
/// Now is later than today's midnight + timeHour hours (equal is not later).
bool didPassOverTimeHour(float timeHour);

/// Daily-login rewards claimed so far (default 0). The setter saves.
int getSignedDay();
void setSignedDay(int day);
int getPrevOnlineTimeInDay();
void setOnlineTimeInDay(int time);
void setLastOnlineDate(int date);

}  // namespace game::DateTimeTracker
