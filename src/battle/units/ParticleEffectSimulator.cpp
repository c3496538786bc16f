/*
 * Poses each listed particle system at a given time by simulating it and then pausing it.
 */
#include "battle/units/ParticleEffectSimulator.h"

#include "engine/world/ParticleSystem.h"

namespace game {

void ParticleEffectSimulator::showAt(engine::ParticleSystem& system, float time) {
  // Restarting makes time absolute: asking for 2 and then 1 shows second 1, not second 3.
  system.simulate(time, true, true);
  system.pause(true);
}

void ParticleEffectSimulator::simulate(float time) {
  for (const engine::Ref<engine::ParticleSystem>& particle : listParticle)
    if (engine::ParticleSystem* system = particle.get()) showAt(*system, time);
}

}  // namespace game
