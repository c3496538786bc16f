/*
 * Turns and animates a hero model. A turn, asked for directly or inferred from successive
 * positions, goes through flipFace, which records the facing and mirrors the model against its
 * art. An unset graphic or transform reference makes the step that needs it do nothing.
 */
#include "lobby/HeroSkeletonPreview.h"

#include <cmath>

#include "engine/world/SkeletonGraphic.h"

namespace game {

// Only the sign changes and the size is kept: x -0.8 with sign 1 gives 0.8. A zero x counts as 1,
// since no sign could bring it back.
void HeroSkeletonPreview::setScaleSign(float sign) {
  engine::Transform* t = flipXTransform.get();
  if (!t) return;
  engine::Vector3 s = t->localScale();
  s.x = sign * std::fabs(s.x == 0 ? 1.f : s.x);
  t->setLocalScale(s);
}

void HeroSkeletonPreview::flipFace(FaceDirection faceDirection) {
  if (faceDirection != FaceDirection::Left && faceDirection != FaceDirection::Right) return;
  currentFaceDirection_ = faceDirection;
  setScaleSign(faceDirection == initFaceDirection ? 1.f : -1.f);
}

// Neutral, the value before the first flip or reset, matches neither branch, so until then a move
// only updates the position.
void HeroSkeletonPreview::trackFaceDirection(engine::Vector3 newPos) {
  if (newPos.x > lastPos_.x && currentFaceDirection_ == FaceDirection::Left)
    flipFace(FaceDirection::Right);
  else if (newPos.x < lastPos_.x && currentFaceDirection_ == FaceDirection::Right)
    flipFace(FaceDirection::Left);
  lastPos_ = newPos;
}

void HeroSkeletonPreview::setGraphicColor(engine::Color color) {
  if (engine::SkeletonGraphic* g = skeletonGraphic.get()) g->setColor(color);
}

void HeroSkeletonPreview::showAnimIdle() {
  // A new entry on the track starts from time 0.
  if (engine::SkeletonGraphic* g = skeletonGraphic.get()) g->setAnimation(0, animIdle, true);
}

void HeroSkeletonPreview::showAnimWalk() {
  if (engine::SkeletonGraphic* g = skeletonGraphic.get()) g->setAnimation(0, animWalk, true);
}

void HeroSkeletonPreview::resetSpawningState() {
  currentFaceDirection_ = initFaceDirection == FaceDirection::Right ? FaceDirection::Right : FaceDirection::Left;
  // Art facing neither side is taken as Left and mirrored, the same sign flipFace(Left) would give
  // it.
  const bool artFacesASide = initFaceDirection == FaceDirection::Left || initFaceDirection == FaceDirection::Right;
  setScaleSign(artFacesASide ? 1.f : -1.f);
  if (engine::SkeletonGraphic* g = skeletonGraphic.get()) g->setAnimation(0, animIdle, true);
}

}  // namespace game
