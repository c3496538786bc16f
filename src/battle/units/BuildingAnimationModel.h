#pragma once
// BuildingAnimationModel: plays a building model's idle and attack animations on track 0 of its
// skeleton. An attack without a completion action returns to the idle, and the idle repeats.
#include <functional>
#include <optional>
#include <string_view>

#include "battle/units/ScaledSkeletalAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class BuildingAnimationModel : public engine::Behaviour {
 public:
  ScaledSkeletonAnimation animIdle;
  ScaledSkeletonAnimation animAttack;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

  /// Starts animation; at the end of its pass onComplete runs when given, else, for a play that
  /// does not loop and idleAfter, the idle. An animation that cannot start logs an error and
  /// completes at once; an idle that cannot start is not tried again.
  void playAnimation(const ScaledSkeletonAnimation& animation, std::function<void()> onComplete, bool loop,
                     bool idleAfter);
  void playAnimIdle();
  void playAnimAttack(std::function<void()> onComplete);
  /// The skeleton's own speed, which multiplies each animation's.
  void setTimeScale(float timeScale);
  float timeScale() const { return timeScale_; }
  /// The skeleton in that skin, its slots back to the setup pose, then the idle.
  void setSkin(std::string_view skin);
  /// The record last started; none before the first play.
  const std::optional<ScaledSkeletonAnimation>& currentSkeletonAnimation() const { return current_; }

 private:
  std::optional<ScaledSkeletonAnimation> current_;
  float timeScale_ = 1;
};

}  // namespace game
