#pragma once
// Every clock-limited reward from one table of rows (TimedRewardInfo): how many are available now,
// the seconds to the next one, consuming and emptying a row. A row's state is a saved count and a
// saved date; every answer reads the clock afresh ("now" the wall clock, "today" the online date
// of DateTimeTracker).
//
// FixedHour rows refill to their limit when a new day (or Monday-week) begins; Interval rows gain a
// step every timedHourEachStep hours from their anchor, up to their limit. An id without a row
// logs one line, changes nothing and answers {0, 0}.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/TimedRewardInfo.h"

namespace game {

struct TimedRewardSnapshot {
  std::int32_t availableCount = 0;
  /// Seconds until the next step or period; 0 when not computed. Negative when the clock was set
  /// back.
  std::int64_t secondsToNext = 0;
  bool operator==(const TimedRewardSnapshot&) const = default;
};

namespace TimedRewardScheduler {

/// The table: the built rows, then (after lateInit) the configuration's extra rows and the quests'.
const std::vector<TimedRewardInfo>& rows();
/// The first row with that id, or null.
const TimedRewardInfo* getRewardInfo(TimedRewardId rewardId);
int getAvailableRewardCount(const TimedRewardInfo& rewardInfo);
/// availableCount now; secondsToNext only when nothing is available or when asked. An Interval
/// row with no anchor yet starts its clock here.
TimedRewardSnapshot getRewardSnapshot(TimedRewardId id, bool alwaysIncludeTiming = false);
/// Consumes steps (a negative number adds) and saves.
TimedRewardSnapshot countToNextReward(TimedRewardId id, int steps);
/// Empties the row and saves.
TimedRewardSnapshot clearRemainingReward(TimedRewardId id);

/// A reward named by a text that may be taken once a day.
TimedRewardSnapshot getRewardSnapshot(std::string_view id, bool alwaysIncludeTiming = false);
TimedRewardSnapshot countToNextReward(std::string_view id, int steps);

/// The cycle's label; empty for a value that is no cycle.
std::string getDisplayTimedCycle(TimedCycle timedCycle);
/// The limit line of a row: cycle label, availability, count and limit. Empty without a row.
std::string getStringRewardLimitTimedCycle(TimedRewardId rewardId);

/// Late start-up (once): appends the configuration's extra rows and every quest's row, starts the
/// cumulative reward's interval and makes the first artifact ad available.
void lateInit();

/// The saved keys of an id's (or a text's) count and date.
std::string countKey(std::string_view name);
std::string dateKey(std::string_view name);

}  // namespace TimedRewardScheduler

}  // namespace game
