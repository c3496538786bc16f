#pragma once
// ScaledSkeletalAnimation: a skeletal animation by name with its own playback speed, a plain
// record set on templates. The unit models know it as ScaledSkeletonAnimation.
#include <string>

namespace game {

struct ScaledSkeletalAnimation {
  /// The skeletal animation to play.
  std::string animationName;
  /// Its playback speed.
  float timeScale = 1;
};

using ScaledSkeletonAnimation = ScaledSkeletalAnimation;

}  // namespace game
