#pragma once
// ScaledSkeletalAnimation: a skeletal animation by name with its own playback speed.
#include <string>

namespace game {

struct ScaledSkeletalAnimation {
  /// The skeletal animation to play.
  std::string animationName;
  /// Its playback speed.
  float timeScale = 1;
};

}  // namespace game
