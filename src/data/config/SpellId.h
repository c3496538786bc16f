#pragma once
// The spells.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SpellId : std::int32_t { None = 0, Cruxcifix = 1, Trap = 2, Door = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SpellId, None, Cruxcifix, Trap, Door);
