#pragma once
// Calls its callback a set number of seconds (scaled) after each time it is enabled.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class DelayedInvoker : public engine::Behaviour {
 public:
  float delay = 0;
  std::function<void()> callback;

 protected:
  void onEnable() override;

 private:
  engine::Routine waitAndCall();
};

}  // namespace game
