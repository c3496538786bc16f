#pragma once
// AxeZombieProjectile: the flying axe, a core projectile whose model spins as it flies, 700 degrees
// per battle second: counter-clockwise, or clockwise when the model is mirrored. The spin is part
// of the projectile's move step, so it stands still while the battle is paused.
#include "battle/Projectile.h"
#include "engine/core/Ref.h"

namespace game {

class AxeZombieProjectile : public Projectile {
 public:
  /// The visible axe, a child that spins.
  engine::Ref<engine::SceneObject> modelProjectile;

  static constexpr float spinSpeed = 700;

 protected:
  void moveStep() override;
};

}  // namespace game
