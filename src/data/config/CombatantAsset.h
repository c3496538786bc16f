#pragma once
// The fighting stats a combatant is built from (hero, enemy, pet, building). Only the bases of
// these stats are read; their buff parts are ignored.
#include <vector>

#include "battle/DamageableStat.h"
#include "battle/MovementStat.h"
#include "battle/WeaponStatSet.h"

namespace game {

class CombatantAsset {
 public:
  virtual ~CombatantAsset() = default;

  MovementStat movementStat;
  DamageableStat damageableStat;
  /// Per weapon index.
  std::vector<WeaponStatSet> listWeapon;
};

}  // namespace game
