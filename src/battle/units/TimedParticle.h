#pragma once
// TimedParticle: runs its particle systems at the game speed. The speed is read at each enabling
// and applied only when it differs from the one applied last; a change of game speed reaches the
// particles at their next enabling.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TimedParticle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> listParticle;

 protected:
  void onEnable() override;

 private:
  float appliedTimeScale_ = 0;
};

}  // namespace game
