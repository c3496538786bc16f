#pragma once
// HwMelee: the hero's blade ring, weapon 0. The blades stand evenly on a ring that turns around
// the hero on the battle clock; a blade hits every tree or enemy it runs into, once per entry. The
// blades are child colliders of the ring, and their contacts reach the weapon through a
// TriggerBody2D on the weapon's object. Its timed attack does nothing.
#include "battle/WeaponBigNumber.h"
#include "engine/core/Ref.h"

namespace game {

class HwMelee : public WeaponBigNumber {
 public:
  /// The blades stand this far from the ring's centre before the ring's scale.
  static constexpr float BLADE_RADIUS = 3;

  /// The ring holder, made at set-up; the blades are its children.
  engine::Ref<engine::Transform> bladeRing;

  /// The base set-up, then the ring holder made under the weapon.
  void initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) override;
  /// The timer reset, the stats rebuilt, the ring's size and blades made anew.
  void onSpawned() override;
  /// A new blade count rebuilds the blades, a new size the ring's scale.
  void onStatUpdated(WeaponStatType statType) override;

  /// The old blades destroyed at once, then projectileCount blades at equal angles, each pointing
  /// outward, from the blade template of the melee model tier.
  void rebuildBlades();
  /// The ring's scale: 1 + size on every axis.
  void applyRingSize();
  /// One battle frame of turning: clockwise by the movSpeed stat in degrees per battle second.
  void rotateRing();

 protected:
  void tickAttackTimer() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
