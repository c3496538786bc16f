#pragma once
// MetaTutorialGameplay: starts the first in-battle tutorial step.
#include "engine/core/Object.h"

namespace game {

/// The battle scene's starter of the gameplay tutorial: when it first starts, the tutorial shows
/// (once per install) after 0.5 s under the scene's top canvas.
class MetaTutorialGameplay : public engine::Behaviour {
 public:
  static constexpr float DELAY = 0.5f;

 protected:
  void start() override;
};

}  // namespace game
