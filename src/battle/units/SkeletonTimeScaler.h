#pragma once
// SkeletonTimeScaler: runs a skeleton at its base speed times the game speed. The game speed is
// read once, one frame after each enabling; later changes of speed are not followed.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SkeletonTimeScaler : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  float baseTimeScale = 1;

 protected:
  void onEnable() override;
};

}  // namespace game
