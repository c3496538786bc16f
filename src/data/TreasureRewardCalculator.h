#pragma once
// TreasureRewardCalculator: the reward of a treasure chest found in battle.
#include "core/BigNumber.h"
#include "data/config/RewardType.h"

namespace game::TreasureRewardCalculator {

/// Diamond: 15 or 30; Hammer: 1 or 2 (each even chance); Gold: 8 % of the main player's expected
/// gold for the stage (0, with one line, outside a battle); any other kind 0. currentMap is not
/// read.
BigNumber GetRewardAmount(RewardType type, int currentMap);

}  // namespace game::TreasureRewardCalculator
