#pragma once
// Pet: the main player's companion. It wanders around the bonfire in timed legs, walks straight at
// the nearest living target its detector reports, and within 3 units dashes through it (a 0.3 s
// tween on engine time to 3 units past the target's centre, its weapon's trigger on), then rests
// 2 battle seconds before it chases again. The weapon's trigger is on from its spawn until the end
// of the first dash, and afterwards only during dashes.
#include <string>

#include "battle/Combatant.h"
#include "engine/core/Math.h"

namespace game {

class WeaponPet;

class Pet : public Combatant {
 public:
  /// A target closer than this (centre to the pet's position) starts a dash.
  float dashTriggerDistance = 3;
  /// How far beyond the target's centre the dash ends, along the pet's movement direction.
  float dashDistance = 3;
  /// Battle seconds after a dash in which the pet does not chase.
  float restDuration = 2;
  /// Seconds of engine time a dash takes.
  static constexpr float DASH_DURATION = 0.3f;
  /// From a dash's start until the rest after it ends.
  bool isDashing = false;
  engine::Vector3 wanderTarget{};
  /// Battle seconds left on the current wander leg.
  float wanderTimeLeft = 0;

  // ---- Combatant answers ------------------------------------------------------------------------
  /// Never: the pet's blows are its dashes.
  bool validateBeforeAttacking(int /*weaponIndex*/) override { return false; }
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  /// The pet equipment's power plus the weapons' shared category, percent 0.
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  /// The percent of the pet attack-speed buff, as a plain number.
  float getFixedAttackSpeed(int weaponIndex) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  /// The percent of the pet move-speed buff, as a plain number.
  float getFixedMovSpeed() override;
  std::string modelAssetKey() const override;

 protected:
  /// The base step, the target, then the chase or the wander.
  void tickFrame() override;

 private:
  void chaseStep();
  void dash();
  WeaponPet* weapon() const;
};

}  // namespace game
