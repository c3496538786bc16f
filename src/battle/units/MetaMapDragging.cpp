/*
 * Turns drag deltas into camera moves: start keeps the main camera's transform and hooks pan to
 * the receiver, and each reported delta then shifts the camera inside the stored limits. The
 * limits start at zero, so a pan before setLimit puts the camera at x 0, y 0.
 */
#include "battle/units/MetaMapDragging.h"

#include "battle/units/DragReceiver.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

namespace game {

void MetaMapDragging::start() {
  if (engine::Camera* camera = engine::Camera::main()) cameraTransform_ = engine::Ref<engine::Transform>(camera->transform());
  if (DragReceiver* receiver = dragReceiver.get())
    receiver->setListener(engine::bindWeak(engine::Ref<MetaMapDragging>(*this),
                                           [](MetaMapDragging& self, engine::Vector3 delta) { self.pan(delta); }));
}

// Only stores the limits; a camera already outside them is pulled in by the next pan.
void MetaMapDragging::setLimit(float up, float down, float left, float right) {
  limitUp_ = up;
  limitDown_ = down;
  limitLeft_ = left;
  limitRight_ = right;
}

void MetaMapDragging::setDraggable(bool isDraggable) {
  if (DragReceiver* receiver = dragReceiver.get())
    if (engine::BoxCollider2D* box = receiver->boxCollider2D.get()) box->setEnabled(isDraggable);
}

void MetaMapDragging::setTileSize(float /*x*/, float /*y*/) {}

void MetaMapDragging::pan(engine::Vector3 delta) {
  engine::Transform* camera = cameraTransform_.get();
  if (!camera) return;
  const engine::Vector3 at = camera->position();
  // Subtracting moves the camera against the finger: with multiplier 0.01 a delta of +100 in x
  // takes it 1 unit left. Left and down are kept as distances and negated here, so left 5 and
  // right 8 hold x in [-5, 8].
  camera->setPosition({engine::Mathf::clamp(at.x - delta.x * multiplier, -limitLeft_, limitRight_),
                       engine::Mathf::clamp(at.y - delta.y * multiplier, -limitDown_, limitUp_), at.z});
}

}  // namespace game
