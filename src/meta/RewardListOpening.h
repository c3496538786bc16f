#pragma once
// Opens the reward list over rewards with alsoSaveReward set, so the list grants them. When no list
// can open (no canvas, no template) the rewards are granted directly with one warning naming what
// paid them, so a claim already saved never loses its reward.
#include <string_view>
#include <vector>

#include "data/config/PackageItem.h"

namespace game {

void openRewardListGranting(const std::vector<PackageItem>& rewards, std::string_view description,
                            std::string_view what);

}  // namespace game
