#include "battle/units/CharacterAnimationPlayer.h"

namespace game {

engine::Transform& CharacterAnimationPlayer::flipXTransform() const {
  engine::Transform* flip = flipTransform_.get();
  return flip ? *flip : object().transform();
}

void CharacterAnimationPlayer::faceTo(FaceDirection faceDirection) {
  const FaceDirection wanted = faceDirection == FaceDirection::Left ? FaceDirection::Left : FaceDirection::Right;
  engine::Transform& flip = flipXTransform();
  engine::Vector3 scale = flip.localScale();
  scale.x = wanted == initFaceDirection ? 1.0f : -1.0f;
  flip.setLocalScale(scale);
}

}  // namespace game
