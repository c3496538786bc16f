#pragma once
// SingleCooker: a board-game piece with a skeleton whose plays do nothing; nothing calls them.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SingleCooker : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;

  void playPose() {}
  void playCookerAnimation(const std::function<void()>& /*onComplete*/) {}
};

}  // namespace game
