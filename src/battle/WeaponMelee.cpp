/*
 * Opens a short strike window: attack aims the rotor, shows the collider and leaves a routine to
 * hide it, while the damage itself comes from the base class's trigger handling.
 */
#include "battle/WeaponMelee.h"

#include "battle/BattleSession.h"

namespace game {

engine::Routine hideAfterBattleSeconds(engine::Ref<engine::SceneObject> collider, float duration) {
  const float endTime = BattleSession::timeGetter()() + duration;
  while (BattleSession::timeGetter()() <= endTime) co_await engine::nextFrame();
  if (engine::SceneObject* obj = collider.get()) obj->setActive(false);
}

void WeaponMelee::onSpawned() {
  WeaponBigNumber::onSpawned();
  // A strike cut short may have left the collider shown, so each spawn starts with it hidden.
  if (engine::SceneObject* obj = meleeCollider.get()) obj->setActive(false);
}

void WeaponMelee::attack() {
  IDamageable* target = attacker() ? attacker()->attackingTarget() : nullptr;
  if (!target) return;
  // Aiming comes before showing, so the collider does not appear at its previous angle.
  aimAt(*target);
  if (engine::SceneObject* obj = meleeCollider.get()) obj->setActive(true);
  startRoutine(hideAfterBattleSeconds(meleeCollider, COLLIDER_ACTIVE_DURATION));
}

void WeaponMelee::aimAt(IDamageable& target) {
  engine::Transform* rotor = colliderRotor.get();
  if (!rotor) return;
  const engine::Transform* center = target.centerPoint();
  const engine::Vector3 d = (center ? *center : target.context()).position() - rotor->position();
  // Dividing by the length gives a unit axis: an offset of (3, 4, 0) has length 5 and gives (0.6,
  // 0.8, 0).
  const float length = d.magnitude();
  // A zero axis: the engine reads it as no turn.
  rotor->setRight(length > 0.00001f ? d / length : engine::Vector3::zero());
}

}  // namespace game
