/*
 * Plays the configured animation through playOnTrack0 on enabling; without a skeleton it does
 * nothing and logs no error.
 */
#include "battle/units/SkeletonAutoPlayer.h"

#include "battle/units/SkeletonPlay.h"
#include "battle/units/Texts.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

void SkeletonAutoPlayer::onEnable() {
  if (engine::SkeletonAnimation* target = skeleton.get())
    playOnTrack0(target, anim, false, Texts::characterAnimationError);
}

}  // namespace game
