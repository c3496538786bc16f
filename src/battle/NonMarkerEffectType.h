#pragma once
// The status effects every combatant and fort carries, shown without markers. All are applied
// NoStackLonger with cooldown 0: MovSpeed raises the movement speed, WeaponCount the projectile
// count of the hero's first weapon, FortAttackSpeed a fort's attack speed, Knockback lowers the
// movement speed while it decays, Invincible keeps all damage off, WeaponAtkSpeed raises the
// attack speed of the hero's other weapons. Nothing applies or reads WeaponMovSpeed.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class NonMarkerEffectType : std::int32_t {
  MovSpeed = 0,
  WeaponMovSpeed = 1,
  WeaponCount = 2,
  FortAttackSpeed = 3,
  Knockback = 4,
  Invincible = 5,
  WeaponAtkSpeed = 6
};

}  // namespace game

ENGINE_ENUM_NAMES(game::NonMarkerEffectType, MovSpeed, WeaponMovSpeed, WeaponCount, FortAttackSpeed, Knockback,
                  Invincible, WeaponAtkSpeed);
