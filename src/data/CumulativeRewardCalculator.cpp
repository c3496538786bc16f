#include "data/CumulativeRewardCalculator.h"

#include <cstdint>

#include "data/SaturatingSum.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"

namespace game::CumulativeRewardCalculator {

namespace {

constexpr std::int64_t baseRate1 = 310;
constexpr std::int64_t baseRate2 = 540;

// rate x (1 + 0.15 x index), cut to a whole number. Taken in hundredths, so the cut is exact:
// 310 x 1.9 is 589, where a binary fraction would give 588.999... and cut it to 588.
int hourly(std::int64_t rate) {
  const std::int64_t hundredths = 100 + 15 * std::int64_t{StageProgressData::reachedIndex()};
  return saturatingInt(rate * hundredths / 100);
}

Pair<int, int> scaled(std::int64_t numerator, std::int64_t denominator) {
  const Pair<int, int> perHour = getRewardPerHour();
  return {saturatingInt(perHour.value1 * numerator / denominator), saturatingInt(perHour.value2 * numerator / denominator)};
}

}  // namespace

Pair<int, int> getRewardPerHour() { return {hourly(baseRate1), hourly(baseRate2)}; }

Pair<int, int> getCurrentReward() {
  const int steps = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::CumulativeReward, false).availableCount;
  return scaled(steps, 4);  // a step is a quarter hour
}

Pair<int, int> getOneTimeQuickReward() { return scaled(5, 1); }

}  // namespace game::CumulativeRewardCalculator
