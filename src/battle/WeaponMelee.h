#pragma once
// WeaponMelee: strikes with a trigger collider of its own. At each attack it turns its rotor
// towards the owner's target and shows the collider for 0.1 battle seconds; a tagged IDamageable
// the shown collider touches takes one hit per entry. The collider's contacts reach the weapon
// through a TriggerBody2D on the weapon's object.
#include "battle/WeaponBigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// Hides collider once the battle clock is more than duration past the call, checking once per
/// engine frame: the battle's pause holds it shown. Run by the weapon's object.
engine::Routine hideAfterBattleSeconds(engine::Ref<engine::SceneObject> collider, float duration);

class WeaponMelee : public WeaponBigNumber {
 public:
  /// How long an attack shows the collider, battle seconds.
  static constexpr float COLLIDER_ACTIVE_DURATION = 0.1f;

  /// Turned towards the target.
  engine::Ref<engine::Transform> colliderRotor;
  /// The object with the trigger collider.
  engine::Ref<engine::SceneObject> meleeCollider;

 /// The timer reset, then the collider hidden.
  void onSpawned() override;

 protected:
  /// With a target: aims, shows the collider and starts the routine that hides it.
  void attack() override;
  /// Turns the rotor's right axis towards the target's centre point.
  void aimAt(IDamageable& target);
};

}  // namespace game
