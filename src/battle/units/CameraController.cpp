/*
 * Turns requests for a camera place or size into timed tweens, run at once or as queued steps. The
 * calls come down to moveTo and zoomTo, which look up the main camera and hand the work to
 * CameraTween. A queued step wraps its callback together with the queue's continuation, so the
 * next step begins only when this one's move has ended.
 */
#include "battle/units/CameraController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/units/CameraTween.h"
#include "core/AsyncRunner.h"
#include "engine/world/Camera.h"

namespace game {

namespace {
// Each axis against the maximum first, then the minimum: an inverted box ends on its minimum.
float clampToBounds(float v, float lo, float hi) { return std::max(std::min(v, hi), lo); }

// The caller's callback may be empty, but next is called either way; without it the queue would
// stop at this step.
CameraController::Callback thenContinue(CameraController::Callback callBack, std::function<void()> next) {
  return [callBack = std::move(callBack), next = std::move(next)] {
    if (callBack) callBack();
    next();
  };
}
}  // namespace

void CameraController::start() { takeMainCamera(); }

// A call made before the object starts still finds the main camera.
void CameraController::takeMainCamera() {
  if (!camera) camera = engine::refOrEmpty(engine::Camera::main());
}

void CameraController::zoomTo(float newSize, float duration, Callback onComplete) {
  takeMainCamera();
  CameraTween::zoom(*this, camera, newSize, duration, CameraTween::Pausing::Waits, std::move(onComplete));
}

void CameraController::moveTo(engine::Vector3 targetPosition, Callback onComplete, float duration) {
  takeMainCamera();
  targetPosition.z = CameraTween::cameraZ;
  // With bounds from -5 to 5 a target x of 8 becomes 5. Only the end point is clamped, so a move
  // that starts outside the box travels in from there.
  targetPosition.x = clampToBounds(targetPosition.x, minBounds.x, maxBounds.x);
  targetPosition.y = clampToBounds(targetPosition.y, minBounds.y, maxBounds.y);
  CameraTween::move(*this, camera, targetPosition, duration, CameraTween::Pausing::Waits, std::move(onComplete));
}

void CameraController::changeTo(engine::Vector3 targetPosition, float targetSize, Callback onComplete, float duration) {
  // The zoom starts first, so with a duration of 0 the size is already set when the move calls
  // back.
  zoomTo(targetSize, duration);
  moveTo(targetPosition, std::move(onComplete), duration);
}

void CameraController::moveByDirector(engine::Vector3 director, Callback onComplete, float duration) {
  takeMainCamera();
  // Without a camera the origin stands in; the tween then moves nothing but still calls back, so a
  // queued step is not left waiting.
  const engine::Vector3 from = camera ? camera->transform().position() : engine::Vector3{};
  moveTo(from + director, std::move(onComplete), duration);
}

void CameraController::addToQueueCamera(engine::Vector3 positon, bool isMoveByDirector, Callback callBack,
                                        float duration) {
  engine::Ref<CameraController> self(*this);
  // A step may come up long after it was queued, so it holds a Ref and tests it before use.
  queueCamera.enqueue(std::make_shared<AsyncRunner>(
      [self, positon, isMoveByDirector, callBack = std::move(callBack), duration](std::function<void()> next) {
        if (!self) return;
        if (isMoveByDirector)
          self->moveByDirector(positon, thenContinue(callBack, std::move(next)), duration);
        else
          self->moveTo(positon, thenContinue(callBack, std::move(next)), duration);
      }));
}

void CameraController::addToQueueCamera(engine::Vector3 targetPos, float targetSize, Callback callBack,
                                        float duration) {
  engine::Ref<CameraController> self(*this);
  queueCamera.enqueue(std::make_shared<AsyncRunner>(
      [self, targetPos, targetSize, callBack = std::move(callBack), duration](std::function<void()> next) {
        if (self) self->changeTo(targetPos, targetSize, thenContinue(callBack, std::move(next)), duration);
      }));
}

void CameraController::clearQueueCamera() {
  // Goes before clear, so that emptying the queue does not set the action off.
  queueCamera.setOnComplete(nullptr, false);
  queueCamera.clear();
}

}  // namespace game
