/*
 * Runs a timed particle effect from the battle's frame callback, registered on enable and dropped
 * on disable. Each step counts the lifetime down, then shows the effect at its total played time.
 */
#include "battle/units/EnemyProjectile.h"

#include <utility>

#include "battle/BattleSession.h"
#include "battle/units/Enemy.h"
#include "battle/units/ParticleEffectSimulator.h"
#include "engine/world/ParticleSystem.h"

namespace game {

void EnemyProjectile::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&EnemyProjectile::tickFrame>(*this); }

// The exchange empties the stored handle, so an old registration is never released twice.
void EnemyProjectile::onDisable() { BattleSession::unregisterFrameCallback(std::exchange(frameCallback_, {})); }

void EnemyProjectile::setOwner(Enemy& owner) {
  owner_ = engine::Ref<Enemy>(owner);
  simulateEffect(0);
}

void EnemyProjectile::tickFrame() {
  const float deltaTime = BattleSession::deltaTimeGetter()();
  // On the step that ends the lifetime this hides the object, yet the lines below still run once
  // more.
  updateLifetime(deltaTime);
  effectTime_ += deltaTime;
  simulateEffect(effectTime_);
  updateMovement();
}

void EnemyProjectile::updateLifetime(float deltaTime) {
  if (lifetimeLeft > 0) lifetimeLeft -= deltaTime;
  if (lifetimeLeft <= 0) recycle();
}

void EnemyProjectile::simulateEffect(float time) {
  if (engine::ParticleSystem* fx = fxExplosion.get()) ParticleEffectSimulator::showAt(*fx, time);
}

void EnemyProjectile::recycle() {
  object().setActive(false);
  transform().setLocalPosition({0, 0, 0});
  lifetimeLeft = 0;
}

}  // namespace game
