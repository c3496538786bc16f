#pragma once
// The lobby's hero model: one per hero id (ResourceLoader::getHeroSkeletonPreview), shown in the
// unlock ladder's rows and the equipment tab. It mirrors its model by the x scale of flipXTransform
// so that the model faces the way asked whatever way its art faces (initFaceDirection).
#include <string>

#include "core/FaceDirection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

class HeroSkeletonPreview : public engine::Behaviour {
 public:
  std::string animIdle;
  std::string animWalk;
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::Transform> flipXTransform;
  /// Not used.
  engine::Ref<engine::Transform> scaler;
  /// The way the model's art faces.
  FaceDirection initFaceDirection = FaceDirection::Right;

  FaceDirection currentFaceDirection() const { return currentFaceDirection_; }
  engine::Vector3 lastPos() const { return lastPos_; }

  void faceRight() { flipFace(FaceDirection::Right); }
  void faceLeft() { flipFace(FaceDirection::Left); }
  /// Left or Right; any other value is ignored.
  void flipFace(FaceDirection faceDirection);
  /// Turns towards a move along x from the last position, then keeps the new one.
  void trackFaceDirection(engine::Vector3 newPos);
  void setLastPos(engine::Vector3 pos) { lastPos_ = pos; }
  void setGraphicColor(engine::Color color);
  void showAnimIdle();
  void showAnimWalk();
  /// Back to the art's own facing and the idle loop.
  void resetSpawningState();

 private:
  void setScaleSign(float sign);

  FaceDirection currentFaceDirection_ = FaceDirection::Neutral;
  engine::Vector3 lastPos_{};
};

}  // namespace game
