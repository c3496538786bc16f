#pragma once
// A second preview model (idle and run loops) that no screen uses yet.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

class CharacterSkeletonPreview : public engine::Behaviour {
 public:
  std::string animIdle;
  std::string animRun;
  engine::Ref<engine::SkeletonGraphic> skeleton;

  void showIdleAnimation();
  /// The run loop at a time scale of speedScale.
  void showRunAnimation(float speedScale);
  /// The builder's wiring: the first skeletal graphic among its children.
  void wireDefaults();
};

}  // namespace game
