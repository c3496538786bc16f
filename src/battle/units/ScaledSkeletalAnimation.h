#pragma once
// ScaledSkeletalAnimation: a skeletal animation by name with its own playback speed, a plain
// record set on templates. The unit models know it as ScaledSkeletonAnimation. Beside it, the one
// way the models start such an animation with a completion handler.
#include <string>
#include <string_view>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}

namespace game {

struct ScaledSkeletalAnimation {
  /// The skeletal animation to play.
  std::string animationName;
  /// Its playback speed.
  float timeScale = 1;
};

using ScaledSkeletonAnimation = ScaledSkeletalAnimation;

/// Starts animation on track 0 of skeleton, replacing what plays there (a replaced entry never
/// completes), at the animation's own speed, and returns its entry. An animation the skeleton
/// lacks, or no skeleton, is an error: one error line (errorPrefix, the name and the skeleton) and
/// none; the caller then completes at once.
engine::TrackEntry* playOnTrack0(engine::SkeletonAnimation* skeleton, const ScaledSkeletalAnimation& animation,
                                 bool loop, std::string_view errorPrefix);

}  // namespace game
