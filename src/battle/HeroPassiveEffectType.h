#pragma once
// The passive effects of hero skills, shown with a marker.
// Member names name the marker templates: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class HeroPassiveEffectType : std::int32_t { None = 0, Stun = 1, Knockback = 2, Freeze = 3, Burn = 4, Health = 5, Shield = 6 };

}  // namespace game

ENGINE_ENUM_NAMES(game::HeroPassiveEffectType, None, Stun, Knockback, Freeze, Burn, Health, Shield);
