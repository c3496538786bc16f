#pragma once
// ObjectFollower2D: keeps its object over a target every frame, after every unit has moved (late
// update), also while the battle is paused. It keeps its own z and neither smooths nor clamps.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectFollower2D : public engine::Behaviour {
 public:
  /// What to follow; while it is none (or gone) the object stays where it is.
  engine::Ref<engine::Transform> target;
  /// Added to the target's position.
  engine::Vector2 offset{};

  void setTarget(engine::Ref<engine::Transform> newTarget) { target = std::move(newTarget); }
  /// The follower of the main camera's object, added there when it has none yet; none (with an
  /// error line) when the scene has no main camera.
  static ObjectFollower2D* onMainCamera();

 protected:
  void lateUpdate() override;
};

}  // namespace game
