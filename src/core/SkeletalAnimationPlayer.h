#pragma once
// SkeletalAnimationPlayer: each time it is enabled, starts one animation on track 0 of a skeleton
// at that animation's own speed.
#include "battle/units/ScaledSkeletalAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SkeletalAnimationPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  ScaledSkeletalAnimation animation;
  bool loop = false;

 protected:
  void onEnable() override;
};

}  // namespace game
