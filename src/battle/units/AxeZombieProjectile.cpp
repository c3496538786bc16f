/*
 * Adds a model spin to the core projectile's move step.
 */
#include "battle/units/AxeZombieProjectile.h"

#include "battle/BattleSession.h"

namespace game {

void AxeZombieProjectile::moveStep() {
  Projectile::moveStep();
  engine::SceneObject* model = modelProjectile.get();
  if (!model) return;
  engine::Transform& axe = model->transform();
  // World scale, so a mirrored parent flips the spin too; a 0.02 s step turns 14 degrees.
  const float direction = axe.lossyScale().x > 0 ? 1.f : -1.f;
  axe.rotate({0, 0, direction * spinSpeed * BattleSession::deltaTimeGetter()()});
}

}  // namespace game
