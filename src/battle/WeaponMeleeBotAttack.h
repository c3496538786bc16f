#pragma once
// WeaponMeleeBotAttack: the allied melee bots' weapon. Like WeaponMelee without aiming: each
// attack on a target shows its collider for 0.1 battle seconds.
#include "battle/WeaponBigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponMeleeBotAttack : public WeaponBigNumber {
 public:
  static constexpr float COLLIDER_ACTIVE_DURATION = 0.1f;

  engine::Ref<engine::SceneObject> meleeCollider;

  void onSpawned() override;

 protected:
  void attack() override;
};

}  // namespace game
