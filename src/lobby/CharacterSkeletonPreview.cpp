/*
 * Starts the looping idle or run animation on track 0 of the wired skeletal graphic, and does
 * nothing while none is wired.
 */
#include "lobby/CharacterSkeletonPreview.h"

#include "engine/world/SkeletonGraphic.h"

namespace game {

void CharacterSkeletonPreview::showIdleAnimation() {
  if (engine::SkeletonGraphic* g = skeleton.get()) g->setAnimation(0, animIdle, true);
}

void CharacterSkeletonPreview::showRunAnimation(float speedScale) {
  engine::SkeletonGraphic* g = skeleton.get();
  if (!g) return;
  // The scale is set on the track just started; 2 plays the run twice as fast.
  if (engine::TrackHandle track = g->setAnimation(0, animRun, true)) track->setTimeScale(speedScale);
}

void CharacterSkeletonPreview::wireDefaults() {
  skeleton = engine::refOrEmpty(object().getComponentInChildren<engine::SkeletonGraphic>(engine::Search::IncludeInactive));
}

}  // namespace game
