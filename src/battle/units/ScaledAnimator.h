#pragma once
// ScaledAnimator: a state of an engine animator, named like its clip, with its own playback speed;
// a plain record set on templates.
#include <string>

namespace game {

struct ScaledAnimator {
  /// The clip, and so the state, to play; empty: none.
  std::string animationClip;
  float timeScale = 1;
};

}  // namespace game
