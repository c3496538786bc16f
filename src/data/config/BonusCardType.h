#pragma once
// The bonus cards of the board events.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BonusCardType : std::int32_t {
  None = 0,
  Move1Tile = 1,
  Move2Tile = 2,
  Move3Tile = 3,
  Move4Tile = 4,
  Move5Tile = 5,
  Move6Tile = 6,
  Healing = 7,
  Revival = 8,
  Discount = 9,
  Gold = 10,
  Diamond = 11,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::BonusCardType, None, Move1Tile, Move2Tile, Move3Tile, Move4Tile, Move5Tile, Move6Tile,
                  Healing, Revival, Discount, Gold, Diamond);
