#pragma once
// TargetCollisionDectector2D: a trigger on a child of a unit that reports tagged damageable
// things entering or leaving its area to the unit (found on the detector's object or its parents
// when the detector wakes). Its own collider, or child colliders reaching it through a
// TriggerBody2D, feed it.
#include "engine/core/Object.h"

namespace game {

class ITargetDetectorOwner;

class TargetCollisionDectector2D : public engine::Behaviour {
 public:
  ITargetDetectorOwner* owner() const { return owner_; }

 protected:
  void awake() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  ITargetDetectorOwner* owner_ = nullptr;
};

}  // namespace game
