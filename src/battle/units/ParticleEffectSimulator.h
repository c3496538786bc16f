#pragma once
// ParticleEffectSimulator: a simulated effect made of particle systems, each shown from its start
// at the simulated time.
#include <vector>

#include "battle/units/VisualEffectSimulator.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEffectSimulator : public VisualEffectSimulator {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> listParticle;

  void simulate(float time) override;
  /// system (with its child systems) as it looks time seconds after its start, held there: the
  /// frame does not advance it.
  static void showAt(engine::ParticleSystem& system, float time);
};

}  // namespace game
