/*
 * Fills in a missing canvas reference on awake and starts with the blocker switched off.
 */
#include "ui/CanvasLocal.h"

#include "engine/ui/Canvas.h"

namespace game {

void CanvasLocal::setRaycastBlockerEnabled(bool isEnabled) {
  if (auto* blocker = raycastBlocker.get()) blocker->setActive(isEnabled);
}

engine::Transform* CanvasLocal::instanceTransform() {
  CanvasLocal* local = instance();
  return local && local->canvas ? &local->canvas->transform() : nullptr;
}

// A canvas that is already set is kept; otherwise the one on this object is used.
void CanvasLocal::awake() {
  if (!canvas)
    if (auto* c = getComponent<engine::Canvas>()) canvas = engine::Ref<engine::Canvas>(*c);
}

void CanvasLocal::start() { setRaycastBlockerEnabled(false); }

}  // namespace game
