#pragma once
// HwRanged: the hero's ranged weapon, weapon 1: the battle core's shooting weapon with the
// projectile of the hero's ranged model tier. Each kill it makes restarts a 5 battle-second
// attack-speed bonus of the hero's Killed card.
#include "battle/WeaponRanged.h"

namespace game {

class HwRanged : public WeaponRanged {
 public:
  /// Battle seconds the kill bonus lasts.
  static constexpr float KILL_BONUS_DURATION = 5;

  /// What a new weapon starts with (the pool shared by every hero copy is its own): depot External,
  /// a pool per context, the weapon's own transform as the context. Templates call it.
  void reset();
  /// The base set-up, then the projectile template of the ranged model tier.
  void initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) override;
  /// The hit, then, when it killed, the hero's WeaponAtkSpeed effect.
  void onProjectileHit(IDamageable* target) override;
};

}  // namespace game
