#pragma once
// A hero's element.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class HeroElement : std::int32_t { None = 0, Ember = 1, Mist = 2, Surge = 3, Earth = 4, Light = 5, Shadow = 6 };

}  // namespace game

ENGINE_ENUM_NAMES(game::HeroElement, None, Ember, Mist, Surge, Earth, Light, Shadow);
