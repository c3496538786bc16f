#pragma once
// BattleCameraController: a plain mover of one camera over battle-clock time. Unlike
// CameraController it keeps no bounds and steps every frame, paused or not; while the battle is
// paused each step still adds the battle clock's last frame delta.
#include <functional>

#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class BattleCameraController : public SingletonBehaviour<BattleCameraController> {
 public:
  /// The camera it moves, set on the scene object.
  engine::Ref<engine::Camera> battleCamera;

  /// To targetPosition's x and y at z -10.
  void moveTo(engine::Vector3 targetPosition, std::function<void()> onComplete, float duration);
};

}  // namespace game
