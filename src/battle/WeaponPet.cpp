/*
 * Switches a pet's contact collider, which deals damage through the base class's trigger handling.
 */
#include "battle/WeaponPet.h"

namespace game {

void WeaponPet::setActiveCollider(bool isActive) {
  if (engine::SceneObject* obj = meleeCollider.get()) obj->setActive(isActive);
}

void WeaponPet::onSpawned() {
  WeaponBigNumber::onSpawned();
  setActiveCollider(true);
}

}  // namespace game
