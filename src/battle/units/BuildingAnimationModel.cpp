#include "battle/units/BuildingAnimationModel.h"

#include <utility>

#include "battle/units/Texts.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

void BuildingAnimationModel::playAnimation(const ScaledSkeletonAnimation& animation, std::function<void()> onComplete,
                                           bool loop, bool idleAfter) {
  current_ = animation;
  engine::TrackEntry* entry = playOnTrack0(skeletonAnimation.get(), animation, loop, Texts::buildingAnimationError);
  if (!entry) {
    // An idle that cannot start would otherwise complete into itself for ever.
    completed(onComplete, loop, idleAfter && &animation != &animIdle);
    return;
  }
  entry->onComplete().add(
      [self = engine::Ref<BuildingAnimationModel>(*this), onComplete = std::move(onComplete), loop,
       idleAfter](engine::TrackHandle) {
        if (BuildingAnimationModel* model = self.get()) model->completed(onComplete, loop, idleAfter);
      });
}

void BuildingAnimationModel::completed(const std::function<void()>& onComplete, bool loop, bool idleAfter) {
  if (onComplete)
    onComplete();
  else if (idleAfter && !loop)
    playAnimIdle();
}

void BuildingAnimationModel::playAnimIdle() { playAnimation(animIdle, {}, false, true); }

void BuildingAnimationModel::playAnimAttack(std::function<void()> onComplete) {
  playAnimation(animAttack, std::move(onComplete), false, true);
}

void BuildingAnimationModel::setTimeScale(float timeScale) {
  timeScale_ = timeScale;
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().setTimeScale(timeScale);
}

void BuildingAnimationModel::setSkin(std::string_view skin) {
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
    skeleton->skeleton().setSkin(skin);
    skeleton->skeleton().setSlotsToSetupPose();
  }
  playAnimIdle();
}

}  // namespace game
