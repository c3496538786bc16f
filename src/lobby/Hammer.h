#pragma once
// Hammer: the swing across the build page before a draw opens: the lift and turn, the strike with
// its sound, the return, the effect, a short wait, then the action. About 1.2 s of engine time.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/SoundManager.h"

namespace game {

class Hammer : public engine::Behaviour {
 public:
  static constexpr float stepSeconds = 0.3f;

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::SceneObject> fx;
  ClipAsset actionSound;

  /// The swing, then playAnimationBack(action).
  void playAnimation(std::function<void()> action);
  /// The return, the effect, a 0.3 s wait, then action.
  void playAnimationBack(std::function<void()> action);
};

}  // namespace game
