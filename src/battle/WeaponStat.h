#pragma once
// The stats of one weapon. WeaponStatType's values are also the order in which a whole set is
// rebuilt. movSpeed is the speed of the weapon's projectiles; critRate a probability from 0 to 1;
// critDamage and damageBuffSelf are fractions added to 1 by the damage rule.
#include <cstdint>

#include "battle/Stat.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class WeaponStatType : std::int32_t {
  Attack = 0,
  MovSpeed = 1,
  CritRate = 2,
  CritDamage = 3,
  AttackSpeed = 4,
  AttackRange = 5,
  Size = 6,
  Penetration = 7,
  ProjectileCount = 8,
  ProjectileDuration = 9,
  DamageBuffSelf = 10,
};

struct WeaponStat {
  StatBigNumber attackPoint;
  StatFloat movSpeed;
  StatFloat critRate;
  StatFloat critDamage;
  StatFloat attackSpeed;
  StatFloat size;
  StatFloat detectionRange;
  StatInt penetration;
  StatInt projectileCount;
  StatFloat projectileDuration;
  StatFloat damageBuffSelf;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::WeaponStatType, Attack, MovSpeed, CritRate, CritDamage, AttackSpeed, AttackRange, Size,
                  Penetration, ProjectileCount, ProjectileDuration, DamageBuffSelf);
