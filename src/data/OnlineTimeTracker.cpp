/*
 * Measures the real time between frames and hands it to DateTimeTracker, which holds the day's
 * total.
 */
#include "data/OnlineTimeTracker.h"

#include "data/DateTimeTracker.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace game {

void OnlineTimeTracker::start() { lastRealtime_ = engine::Time::realtimeSinceStartup(); }

void OnlineTimeTracker::update() {
  const double now = engine::Time::realtimeSinceStartup();
  if (!isPaused_) {
    // The day is changed before the frame's time is added, so the frame that crosses midnight
    // counts for the new day.
    if (engine::WallClock::now().date() != DateTimeTracker::onlineDate()) DateTimeTracker::resetOnlineTime();
    DateTimeTracker::updateOnlineTime(static_cast<float>(now - lastRealtime_));
  }
  // Moved on while paused too, so that paused frames are not added later.
  lastRealtime_ = now;
}

void OnlineTimeTracker::onApplicationPause(bool paused) {
  isPaused_ = paused;
  if (paused) DateTimeTracker::saveOnlineTimeData();
  else lastRealtime_ = engine::Time::realtimeSinceStartup();
}

void OnlineTimeTracker::onApplicationQuit() { DateTimeTracker::saveOnlineTimeData(); }

}  // namespace game
