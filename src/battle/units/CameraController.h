#pragma once
// CameraController: the scene's mover of the main camera. It moves and zooms the camera over time
// on the battle clock (frozen while the battle is paused, faster with the game speed) and can
// queue moves that run one after another. A move ends inside the bounds box.
#include <functional>

#include "core/RunnerQueue.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public SingletonBehaviour<CameraController> {
 public:
  using Callback = std::function<void()>;

  /// The box within which a move may end (x and y), set on the scene object.
  engine::Vector2 maxBounds{};
  engine::Vector2 minBounds{};
  /// The main camera, taken when the object starts.
  engine::Ref<engine::Camera> camera;
  /// Queued moves, one after another with no gap.
  RunnerQueue queueCamera{0};

  void zoomTo(float newSize, float duration, Callback onComplete = nullptr);
  /// To targetPosition's x and y clamped to the bounds, at z -10.
  void moveTo(engine::Vector3 targetPosition, Callback onComplete, float duration);
  /// A zoom (without callback) and a move (with onComplete) together, both over duration.
  void changeTo(engine::Vector3 targetPosition, float targetSize, Callback onComplete, float duration);
  /// A move to the camera's position now + director.
  void moveByDirector(engine::Vector3 director, Callback onComplete, float duration);

  /// Queues a move: by director (the offset applies to the camera's position when the step's turn
  /// comes) or to positon; when it ends, callBack, then the next step.
  void addToQueueCamera(engine::Vector3 positon, bool isMoveByDirector, Callback callBack, float duration);
  /// Queues a changeTo; when its move ends, callBack, then the next step.
  void addToQueueCamera(engine::Vector3 targetPos, float targetSize, Callback callBack, float duration);
  /// Empties the queue and drops its on-empty action; a move under way finishes and calls back.
  void clearQueueCamera();

 protected:
  void start() override;

 private:
  void takeMainCamera();
};

}  // namespace game
