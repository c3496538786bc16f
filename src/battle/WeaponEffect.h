#pragma once
// The effects a weapon's hits carry; only Knockback has a stat.
#include <cstdint>

#include "battle/Stat.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class WeaponEffectType : std::int32_t { None = 0, Knockback = 1, Burn = 2, Freeze = 3, Paralyze = 4, Stun = 5 };

struct WeaponEffect {
  /// The knockback given to hit units.
  StatFloat knockback;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::WeaponEffectType, None, Knockback, Burn, Freeze, Paralyze, Stun);
