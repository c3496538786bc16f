#pragma once
// What a buff applies to; the member name is the first part of a buff key.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BuffEntity : std::int32_t { None = 0, Hero = 1, Enemy = 2, Pet = 3, Building = 4, Weapon = 5, Diamond = 6, Coin = 7 };

}  // namespace game

ENGINE_ENUM_NAMES(game::BuffEntity, None, Hero, Enemy, Pet, Building, Weapon, Diamond, Coin);
