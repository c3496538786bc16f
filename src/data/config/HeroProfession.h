#pragma once
// A hero's profession; equipment enhancement stones are given per profession.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class HeroProfession : std::int32_t {
  None = 0,
  Vanguard = 1,
  Blademaster = 2,
  Luminar = 3,
  Arcanist = 4,
  Striker = 5,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::HeroProfession, None, Vanguard, Blademaster, Luminar, Arcanist, Striker);
