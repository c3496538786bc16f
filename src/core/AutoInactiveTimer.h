#pragma once
// AutoInactiveTimer: each time it is enabled, switches its object off after a time. A timer whose
// object is switched off earlier goes with it; the next enable starts a new one.
#include "engine/core/Object.h"

namespace game {

class AutoInactiveTimer : public engine::Behaviour {
 public:
  /// Seconds of scaled time.
  float time = 0;

 protected:
  void onEnable() override;
};

}  // namespace game
