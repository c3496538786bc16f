#pragma once
// OfflineRewardCalculator: the amounts of the offline reward, from the steps the OfflineReward row
// has banked (one step per half hour away, at most 20).
#include <vector>

#include "data/config/PackageItem.h"
#include "data/config/RewardType.h"

namespace game::OfflineRewardCalculator {

/// The kinds the offline-reward popup shows, one line each: Gold, Diamond, Hammer (amount 0).
const std::vector<PackageItem>& offlineRewardKinds();
/// The kind's amount for one banked step: Diamond 10, Gold 800, Hammer 1, any other 0.
int amountPerStep(RewardType rewardType);
/// The banked steps times the kind's amount per step (held to the int range).
int buildAmountReward(RewardType rewardType);

}  // namespace game::OfflineRewardCalculator
