#pragma once
// CharacterAnimationPlayer: the component on a unit's model through which the unit turns the model
// and plays its loops. CharacterSkeletonPlayer, the skeletal kind every unit uses, adds the hit
// flash and the die animation.
#include <functional>

#include "core/FaceDirection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class CharacterAnimationPlayer : public engine::Behaviour {
 public:
  /// The way the model's art looks at x scale +1 (set on the template).
  FaceDirection initFaceDirection = FaceDirection::Right;

  /// Turns the model: the flip transform's x scale becomes +1 when the wanted side (Left for
  /// Left, Right otherwise) is the art's own, else -1; y and z are kept.
  void faceTo(FaceDirection faceDirection);
  /// The transform whose x scale turns the model; the component's own until replaced.
  void setFlipXTransform(engine::Transform& transform) { flipTransform_ = engine::Ref<engine::Transform>(transform); }
  engine::Transform& flipXTransform() const;

  /// Starts the move loop.
  virtual void playAnimMove() {}
  /// Starts the idle loop.
  virtual void playAnimIdle() {}

 private:
  engine::Ref<engine::Transform> flipTransform_;
};

class CharacterSkeletonPlayer : public CharacterAnimationPlayer {
 public:
  /// Turns the model's hit flash on or off.
  virtual void setHitting(bool /*isHitting*/) {}
  /// Plays the die animation, then runs onComplete (when given).
  virtual void playAnimDie(std::function<void()> onComplete) {
    if (onComplete) onComplete();
  }
};

}  // namespace game
