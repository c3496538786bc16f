#pragma once
// WeaponPet: the pets' weapon. Its collider is shown from the spawn on and the pet shows and hides
// it; a tagged IDamageable is hit once at each entry, and the attack timer adds nothing.
#include "battle/WeaponBigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponPet : public WeaponBigNumber {
 public:
  engine::Ref<engine::SceneObject> meleeCollider;

  /// Shows or hides the collider.
  void setActiveCollider(bool isActive);
  /// The timer reset, then the collider shown.
  void onSpawned() override;

 protected:
  /// Nothing: the contact does the work.
  void attack() override {}
};

}  // namespace game
