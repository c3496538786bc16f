#pragma once
#include <cstdint>

#include "core/MinMaxInt.h"
#include "core/ValueFormation.h"
#include "data/config/ResourceRef.h"
#include "data/config/SpinRewardType.h"

namespace game {

class RewardInGameAsset {
 public:
  /// The lookup key.
  SpinRewardType rewardTypeInGame = SpinRewardType::Diamond;
  bool randomAmount = false;
  std::int32_t amount = 0;
  MinMaxInt rangedAmount;
  /// Picture of the claim popup.
  SpriteRef imageReward;
  ValueFormation formation;
};

}  // namespace game
