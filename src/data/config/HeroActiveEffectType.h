#pragma once
// The active skills of heroes.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class HeroActiveEffectType : std::int32_t { None = 0, Lightning = 1, Tornado = 2 };

}  // namespace game

ENGINE_ENUM_NAMES(game::HeroActiveEffectType, None, Lightning, Tornado);
