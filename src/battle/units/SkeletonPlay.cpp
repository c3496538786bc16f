/*
 * Starts an animation on track 0 and scales the time of that entry alone, not of the whole
 * skeleton.
 */
#include "battle/units/SkeletonPlay.h"

#include <string>

#include "battle/units/Texts.h"
#include "engine/core/Log.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

engine::TrackEntry* playOnTrack0(engine::SkeletonAnimation* skeleton, const ScaledSkeletalAnimation& animation,
                                 bool loop, std::string_view errorPrefix) {
  // An absent skeleton and a refused animation both end as a null entry, so one branch reports
  // either.
  engine::TrackEntry* entry = skeleton ? skeleton->setAnimation(0, animation.animationName, loop).get() : nullptr;
  if (!entry) {
    const std::string owner = skeleton ? "'" + skeleton->object().name() + "'" : std::string("(none)");
    engine::log::error(std::string(errorPrefix) + "'" + animation.animationName + "'" +
                       std::string(Texts::animationMissing) + owner);
    return nullptr;
  }
  entry->setTimeScale(animation.timeScale);
  return entry;
}

}  // namespace game
