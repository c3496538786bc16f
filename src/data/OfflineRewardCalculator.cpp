/*
 * Turns the steps banked by the OfflineReward scheduler row into an amount for a reward kind,
 * using a fixed rate per kind.
 */
#include "data/OfflineRewardCalculator.h"

#include <cstdint>

#include "data/SaturatingSum.h"
#include "data/TimedRewardScheduler.h"

namespace game::OfflineRewardCalculator {

const std::vector<PackageItem>& offlineRewardKinds() {
  static const std::vector<PackageItem> kinds = {{RewardType::Gold, 0}, {RewardType::Diamond, 0}, {RewardType::Hammer, 0}};
  return kinds;
}

int amountPerStep(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Diamond: return 10;
    case RewardType::Gold: return 800;
    case RewardType::Hammer: return 1;
    default: return 0;
  }
}

int buildAmountReward(RewardType rewardType) {
  const int steps = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::OfflineReward, false).availableCount;
  // Multiplied in 64 bits and only then cut to int: 20 steps of Gold give 20 * 800 = 16000.
  return saturatingInt(std::int64_t{steps} * amountPerStep(rewardType));
}

}  // namespace game::OfflineRewardCalculator
