#pragma once
// SkeletonAutoPlayer: a scene decoration that plays one animation once, on track 0 of its
// skeleton at the animation's own speed, each time it is enabled.
#include "battle/units/ScaledSkeletalAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SkeletonAutoPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  ScaledSkeletonAnimation anim;

 protected:
  void onEnable() override;
};

}  // namespace game
