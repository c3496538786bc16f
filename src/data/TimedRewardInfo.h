#pragma once
// One row of the timed-reward scheduler: which reward it paces and how.
// FixedHour: a period begins at timedHourEachStep o'clock each day (or week, by timedCycle) and
// allows stepLimit rewards. Interval: one step every timedHourEachStep hours, at most stepLimit
// piled up; timedCycle is not read.
#include <cstdint>

#include "data/TimedRewardId.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class TimedStyle : std::int32_t { FixedHour = 0, Interval = 1 };
enum class TimedCycle : std::int32_t { Daily = 0, Weekly = 1 };

struct TimedRewardInfo {
  TimedRewardId rewardId = TimedRewardId::None;
  TimedStyle timedStyle = TimedStyle::FixedHour;
  float timedHourEachStep = 0;
  std::int32_t stepLimit = 0;
  TimedCycle timedCycle = TimedCycle::Daily;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::TimedStyle, FixedHour, Interval);
ENGINE_ENUM_NAMES(game::TimedCycle, Daily, Weekly);
