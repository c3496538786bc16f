#pragma once
// A season: a limited-time period that starts once and runs on a scheduler row (the row's
// interval is the season's length). Saved: a started flag per id.
#include <cstdint>
#include <vector>

#include "data/TimedRewardId.h"

namespace game {

struct SeasonRecord {
  SeasonRecord(TimedRewardId rewardId, float amount, int count) : rewardId(rewardId), amount(amount), count(count) {}
  TimedRewardId rewardId;
  float amount;
  int count;
};

namespace SeasonTracker {

/// Empty at start.
std::vector<SeasonRecord>& listSeasonRecord();
bool isSeasonStarted(TimedRewardId id);
/// Consumes one step of the row (starting its clock), then writes the started flag and saves.
void startRewardPeriod(TimedRewardId id);
std::int64_t getSeasonSecondLeft(TimedRewardId id);
/// Started, and the row counts nothing yet: the period runs. Once it counts again, it expired.
bool isSeasonActivating(TimedRewardId id);

}  // namespace SeasonTracker

}  // namespace game
