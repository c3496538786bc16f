#pragma once
// HeroHybrid: the base of most hero variants. Such a hero makes no timed attack with either weapon
// until the ranged weapon's equipment is owned; its blades still hit on contact.
#include "battle/units/Hero.h"

namespace game {

class HeroHybrid : public Hero {
 public:
  /// The ranged weapon's equipment is owned; read at every spawn.
  bool hasRangedEquipment = false;

  bool validateBeforeAttacking(int /*weaponIndex*/) override { return hasRangedEquipment; }

 protected:
  void onSpawned() override;
};

}  // namespace game
