#pragma once
// The passive effects of enemy skills, shown with a marker.
// Member names name the marker templates: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class EnemyPassiveEffectType : std::int32_t { None = 0, Stun = 1, Poison = 2, Burn = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::EnemyPassiveEffectType, None, Stun, Poison, Burn);
