#pragma once
// AnimationDice: the board dice's animator. A board-game piece: nothing in the game calls it.
#include "battle/units/ScaledAnimator.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationDice : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animatorModel;
  ScaledAnimator animationAction;
  float timeScale = 1;

  /// The state named like the record's clip, at timeScale x the record's speed; nothing without a
  /// clip.
  void playAnimAction();
  void setTimeScale(float value) { timeScale = value; }
};

}  // namespace game
