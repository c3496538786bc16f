/*
 * Opens the same timed strike window as WeaponMelee, sharing its hide routine, but leaves the
 * collider's direction alone and does nothing without a target.
 */
#include "battle/WeaponMeleeBotAttack.h"

#include "battle/WeaponMelee.h"

namespace game {

void WeaponMeleeBotAttack::onSpawned() {
  WeaponBigNumber::onSpawned();
  if (engine::SceneObject* obj = meleeCollider.get()) obj->setActive(false);
}

void WeaponMeleeBotAttack::attack() {
  if (!attacker() || !attacker()->attackingTarget()) return;
  if (engine::SceneObject* obj = meleeCollider.get()) obj->setActive(true);
  startRoutine(hideAfterBattleSeconds(meleeCollider, COLLIDER_ACTIVE_DURATION));
}

}  // namespace game
