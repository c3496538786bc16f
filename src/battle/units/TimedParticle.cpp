/*
 * Copies the battle's time scale into each listed particle system on enabling; the remembered
 * value starts at 0, so a first nonzero speed is applied.
 */
#include "battle/units/TimedParticle.h"

#include "battle/BattleSession.h"
#include "engine/world/ParticleSystem.h"

namespace game {

void TimedParticle::onEnable() {
  const float timeScale = BattleSession::timeScale();
  if (timeScale == appliedTimeScale_) return;
  appliedTimeScale_ = timeScale;
  for (const engine::Ref<engine::ParticleSystem>& particle : listParticle)
    if (engine::ParticleSystem* system = particle.get()) system->settings().simulationSpeed = timeScale;
}

}  // namespace game
