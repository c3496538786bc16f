#pragma once
// AnimationManager: a board-game piece that stores a speed nothing reads.
#include "engine/core/Object.h"

namespace game {

class AnimationManager : public engine::Behaviour {
 public:
  float timeScale = 1;

  void setTimeScale(float value) { timeScale = value; }
};

}  // namespace game
