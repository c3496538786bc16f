#include "battle/units/ItemModel.h"

#include <string>
#include <utility>

#include "battle/units/SkeletonPlay.h"
#include "battle/units/Texts.h"
#include "engine/core/Log.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

void ItemModel::playAnimIdle() {
  CharacterAnimationPlayer::playAnimIdle();
  playOnTrack0(skeletonAnimation.get(), animIdle, true, Texts::characterAnimationError);
}

void ItemModel::playAnimAttack(std::function<void()> onComplete) {
  CharacterAnimationPlayer::playAnimAttack(std::move(onComplete));
  engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
  if (!playOnTrack0(skeleton, animAttack, false, Texts::characterAnimationError)) return;
  engine::TrackEntry* idle = skeleton->addAnimation(0, animIdle.animationName, true, 0).get();
  if (!idle) {
    engine::log::error(std::string(Texts::characterAnimationError) + "'" + animIdle.animationName + "'" +
                       std::string(Texts::animationMissing) + "'" + skeleton->object().name() + "'");
    return;
  }
  idle->setTimeScale(animIdle.timeScale);
}

void ItemModel::setTimeScale(float value) {
  CharacterAnimationPlayer::setTimeScale(value);
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().setTimeScale(value);
}

}  // namespace game
