#pragma once
// The kind of amount a claim popup shows.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class ClaimRewardType : std::int32_t {
  IngameGold = 0,
  Energy = 1,
  Diamond = 2,
  FreeAdTicket = 3,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ClaimRewardType, IngameGold, Energy, Diamond, FreeAdTicket);
