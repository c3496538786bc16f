#pragma once
// EnemyAnimator: the animation player of a model driven by the engine's state-machine animator.
// No unit loads such a model (units load skeletal ones); it is kept for templates that use one.
#include <functional>
#include <string_view>

#include "battle/units/CharacterAnimationPlayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class EnemyAnimator : public CharacterAnimationPlayer {
 public:
  /// The animator state the attack plays.
  static constexpr std::string_view ATTACK_STATE = "Attack";

  /// Found on the object or under it when the template sets none.
  engine::Ref<engine::Animator> animator;

  /// Plays the attack state; the animator reports no completion to it.
  void playAnimAttack(std::function<void()> onComplete) override;
  /// Stores the scale and sets the animator's speed.
  void setTimeScale(float value) override;

 protected:
  void awake() override;
};

}  // namespace game
