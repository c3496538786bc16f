/*
 * Starts the configured animation on track 0 at its own time scale; an empty skeleton or track
 * entry is passed over.
 */
#include "core/SkeletalAnimationPlayer.h"

#include "engine/world/SkeletonAnimation.h"

namespace game {

void SkeletalAnimationPlayer::onEnable() {
  engine::SkeletonAnimation* target = skeleton.get();
  if (!target) return;
  if (engine::TrackEntry* entry = target->setAnimation(0, animation.animationName, loop).get())
    entry->setTimeScale(animation.timeScale);
}

}  // namespace game
