#pragma once
// WeaponRangeBotArcher: the archer bot's bow. Its arrows follow the archer barracks' grade at its
// first set-up, and a target that leaves its range is also dropped as its owner's target.
#include <string>

#include "battle/WeaponRanged.h"

namespace game {

class WeaponRangeBotArcher : public WeaponRanged {
 public:
  /// The arrow template of the archer barracks' grade: [unit model folder, projectile folder,
  /// building tag, arrow kind, grade].
  static std::string arrowPath(int grade);
  void initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) override;

 protected:
  void onTargetLost(IDamageable* target) override;
};

}  // namespace game
