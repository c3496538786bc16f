/*
 * Turns pointer positions into step-by-step movements, after finding the collider in awake and
 * resizing it in start.
 */
#include "battle/units/DragReceiver.h"

#include "engine/world/BoxCollider2D.h"
#include "ui/UiWidthScaler.h"

namespace game {

void DragReceiver::awake() {
  if (!boxCollider2D) boxCollider2D = engine::refOrEmpty(object().getComponent<engine::BoxCollider2D>());
}

void DragReceiver::start() {
  if (engine::BoxCollider2D* box = boxCollider2D.get()) {
    const engine::Vector2 size = box->size();
    // With a width scale of 0.8, a height of 2 becomes 2.5.
    box->setSize({size.x, size.y / UiWidthScaler::WidthScaleAll()});
  }
}

void DragReceiver::onPointerDown(engine::PointerEvent& event) {
  pressPosition = event.position;
  lastPosition = event.position;
}

void DragReceiver::onDrag(engine::PointerEvent& event) {
  // Each call reports one step, not the whole drag: x positions 100, 110, 125 give 10, then 15.
  const engine::Vector2 delta = event.position - lastPosition;
  if (listener) listener({delta.x, delta.y, 0});
  lastPosition = event.position;
}

}  // namespace game
