#pragma once
// How the models start a ScaledSkeletonAnimation on track 0 of their skeleton, and the completion
// rule the unit and building models share: at the end of each pass the play's action when it has
// one, else the model's idle for a play that does not loop and asks for it.
#include <functional>
#include <string_view>
#include <utility>

#include "battle/units/ScaledSkeletalAnimation.h"
#include "engine/core/Ref.h"
#include "engine/world/TrackEntry.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// Starts animation on track 0 of skeleton, replacing what plays there (a replaced entry never
/// completes), at the animation's own speed, and returns its entry. An animation the skeleton
/// lacks, or no skeleton, is an error: one error line (errorPrefix, the name and the skeleton) and
/// none; the caller then completes at once.
engine::TrackEntry* playOnTrack0(engine::SkeletonAnimation* skeleton, const ScaledSkeletalAnimation& animation,
                                 bool loop, std::string_view errorPrefix);

/// What ends a play's pass.
struct PlayCompletion {
  std::function<void()> onComplete;
  bool loop = false;
  bool idleAfter = false;

  template <class Model>
  void run(Model& model) const {
    if (onComplete)
      onComplete();
    else if (idleAfter && !loop)
      model.playAnimIdle();
  }
};

/// playOnTrack0 with completion run at the end of each pass while model lives, or at once when the
/// animation cannot start; then the idle only when idleAfterFailure (an idle that cannot start must
/// not start itself again).
template <class Model>
void playWithCompletion(Model& model, engine::SkeletonAnimation* skeleton, const ScaledSkeletalAnimation& animation,
                        PlayCompletion completion, std::string_view errorPrefix, bool idleAfterFailure = true) {
  engine::TrackEntry* entry = playOnTrack0(skeleton, animation, completion.loop, errorPrefix);
  if (!entry) {
    completion.idleAfter = completion.idleAfter && idleAfterFailure;
    completion.run(model);
    return;
  }
  entry->onComplete().add([self = engine::Ref<Model>(model), completion = std::move(completion)](engine::TrackHandle) {
    if (Model* live = self.get()) completion.run(*live);
  });
}

}  // namespace game
