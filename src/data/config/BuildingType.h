#pragma once
// The kinds of map building; the member name is a part of building buff keys.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BuildingType : std::int32_t {
  None = 0,
  Fort = 1,
  Bonfire = 2,
  GoldMine = 3,
  Wall = 4,
  Bot = 5,
  Home = 6,
  BotCarpenter = 7,
  BotArcher = 8,
  BotSoldier = 9,
  BotUmbrella = 10,
  All = 11,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::BuildingType, None, Fort, Bonfire, GoldMine, Wall, Bot, Home, BotCarpenter, BotArcher,
                  BotSoldier, BotUmbrella, All);
