/*
 * Both play methods go through playAnimation, which records the animation and hands the completion
 * rules to playWithCompletion. Speed and skin changes act on the skeleton directly and are skipped
 * without one.
 */
#include "battle/units/BuildingAnimationModel.h"

#include <utility>

#include "battle/units/SkeletonPlay.h"
#include "battle/units/Texts.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

// The idle does not loop: one that cannot start would otherwise complete into itself for ever.
void BuildingAnimationModel::playAnimation(const ScaledSkeletonAnimation& animation, std::function<void()> onComplete,
                                           bool loop, bool idleAfter) {
  current_ = animation;
  // The last argument compares addresses, not contents: only the animIdle member itself counts as
  // the idle, a copy does not.
  playWithCompletion(*this, skeletonAnimation.get(), animation, {std::move(onComplete), loop, idleAfter},
                     Texts::buildingAnimationError, &animation != &animIdle);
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
    // Without this, slots could keep attachments from the previous skin.
    skeleton->skeleton().setSlotsToSetupPose();
  }
  playAnimIdle();
}

}  // namespace game
