#pragma once
// CumulativeRewardCalculator: the two amounts of the idle reward that the CumulativeReward row
// banks (a step a quarter hour, at most 64), growing with the stage frontier.
#include "core/Pair.h"

namespace game::CumulativeRewardCalculator {

/// 310 and 540 an hour, times 1 + 0.15 x the frontier index, each cut to a whole number.
Pair<int, int> getRewardPerHour();
/// Each hourly amount x 0.25 x the banked steps, cut to a whole number.
Pair<int, int> getCurrentReward();
/// Each hourly amount x 5.
Pair<int, int> getOneTimeQuickReward();

}  // namespace game::CumulativeRewardCalculator
