/*
 * Mirrors a model through the sign of one x scale, on a flip transform that falls back to the
 * component's own.
 */
#include "battle/units/CharacterAnimationPlayer.h"

namespace game {

engine::Transform& CharacterAnimationPlayer::flipXTransform() const {
  engine::Transform* flip = flipTransform_.get();
  return flip ? *flip : object().transform();
}

void CharacterAnimationPlayer::setFlipX(float x) {
  engine::Transform& flip = flipXTransform();
  engine::Vector3 scale = flip.localScale();
  scale.x = x;
  flip.setLocalScale(scale);
}

void CharacterAnimationPlayer::faceTo(FaceDirection faceDirection) {
  // A Neutral request counts as Right. With art drawn facing Left, asking for Right gives -1 and
  // asking for Left gives +1.
  const FaceDirection wanted = faceDirection == FaceDirection::Left ? FaceDirection::Left : FaceDirection::Right;
  setFlipX(wanted == initFaceDirection ? 1.f : -1.f);
}

void CharacterAnimationPlayer::onSpawned() {
  setFlipX(initFaceDirection == FaceDirection::Neutral ? -1.f : 1.f);
  playAnimIdle();
}

}  // namespace game
