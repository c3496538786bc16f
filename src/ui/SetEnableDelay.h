#pragma once
// Switches a list of components on a while after its object first starts, once per life of the
// object. Hidden before the wait ends, the components stay off.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class SetEnableDelay : public engine::Behaviour {
 public:
  /// Seconds of scaled time.
  float delay = 0;
  std::vector<engine::Ref<engine::Behaviour>> listBehaviour;

  /// Builder step: switches every listed component off, as the screens keep them until the wait ends.
  void wireDefaults();

 protected:
  void start() override;

 private:
  engine::Routine enableDelayed();
};

}  // namespace game
