#pragma once
// WeaponRangedFort: the fort's weapon, the battle core's shooting weapon with the projectile model
// of the forts' grade. Its hits go back to the fort.
#include "battle/WeaponRanged.h"

namespace game {

class WeaponRangedFort : public WeaponRanged {
 public:
  /// The base set-up, then the projectile template of the forts' grade.
  void initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) override;
  /// The projectile template's resource path for a fort grade.
  static std::string projectilePath(int grade);

 protected:
  /// The fort hears of the hit; a level-up on-hit count card for forts only writes a log line.
  void notifyDamageDealt(IDamageable* target, const DamageData& damageData) override;
};

}  // namespace game
