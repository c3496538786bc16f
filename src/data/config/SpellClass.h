#pragma once
// The spell classes.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SpellClass : std::int32_t { None = 0, Vegetable = 1, Meat = 2, Seafood = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SpellClass, None, Vegetable, Meat, Seafood);
