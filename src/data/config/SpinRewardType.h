#pragma once
// The rewards of the lucky spin and the in-game reward claims.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SpinRewardType : std::int32_t {
  Diamond = 0,
  Gold = 1,
  Dice1 = 2,
  Dice2 = 3,
  Dice3 = 4,
  Dice4 = 5,
  Dice5 = 6,
  Dice6 = 7,
  HealPotion = 8,
  RevivePotion = 9,
  Discount70 = 10,
  Discount30 = 11,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SpinRewardType, Diamond, Gold, Dice1, Dice2, Dice3, Dice4, Dice5, Dice6, HealPotion,
                  RevivePotion, Discount70, Discount30);
