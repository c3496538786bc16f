#pragma once
// ItemModel: the animation player of a pick-up's skeletal model: an idle that loops, and an attack
// played once on track 0 with the idle queued after it, each at its own speed.
#include <functional>

#include "battle/units/CharacterAnimationPlayer.h"

namespace game {

class ItemModel : public CharacterAnimationPlayer {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  ScaledSkeletonAnimation animIdle;
  ScaledSkeletonAnimation animAttack;

  void playAnimIdle() override;
  /// The attack once, then the idle looping. onComplete goes to the base step, which runs nothing.
  void playAnimAttack(std::function<void()> onComplete) override;
  /// Stores the speed and sets it on the skeleton.
  void setTimeScale(float value) override;
};

}  // namespace game
