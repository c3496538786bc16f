#pragma once
// One weapon's stats and effects, as configured and as built for a unit.
#include "battle/WeaponEffect.h"
#include "battle/WeaponStat.h"

namespace game {

struct WeaponStatSet {
  WeaponStat stat;
  WeaponEffect effect;
};

}  // namespace game
