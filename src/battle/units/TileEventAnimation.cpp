/*
 * Puts one of three optional animation records on track 0 of a skeleton, with the idle record
 * giving the time scale of each track entry. Starting loops the idle; the play animation returns
 * to it through a queued entry, while the close animation has nothing queued behind it.
 */
#include "battle/units/TileEventAnimation.h"

#include "battle/units/SkeletonPlay.h"
#include "battle/units/Texts.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

namespace {
// Every play of a tile runs at the idle's speed.
void setOnTrack0(engine::SkeletonAnimation& skeleton, const ScaledSkeletonAnimation& animation, bool loop,
                 float timeScale) {
  if (engine::TrackEntry* entry = playOnTrack0(&skeleton, animation, loop, Texts::characterAnimationError))
    entry->setTimeScale(timeScale);
}
}  // namespace

void TileEventAnimation::start() {
  if (skeleton) playAnimIdle();
}

void TileEventAnimation::playAnimIdle() {
  engine::SkeletonAnimation* target = skeleton.get();
  if (target && idle) setOnTrack0(*target, *idle, true, idle->timeScale);
}

void TileEventAnimation::playAnimPlay() {
  engine::SkeletonAnimation* target = skeleton.get();
  if (!target || !play || !idle) return;
  setOnTrack0(*target, *play, false, idle->timeScale);
  if (engine::TrackEntry* next = target->addAnimation(0, idle->animationName, true, 0).get())
    next->setTimeScale(idle->timeScale);
}

void TileEventAnimation::playAnimClose() {
  engine::SkeletonAnimation* target = skeleton.get();
  if (target && close && idle) setOnTrack0(*target, *close, false, idle->timeScale);
}

void TileEventAnimation::setTimeScale(float value) {
  // Acts on the skeleton's state, not on track entries, so speeds taken from idle stay as set.
  // Without a skeleton only the field changes.
  timeScale = value;
  if (engine::SkeletonAnimation* target = skeleton.get()) target->state().setTimeScale(value);
}

}  // namespace game
