#include "ui/TouchDownOneTime.h"

#include "engine/ui/Image.h"

namespace game {

void TouchDownOneTime::setInteractable(bool isInteractable) {
  if (auto* img = image.get()) img->setRaycastTarget(isInteractable);
}

void TouchDownOneTime::onPointerDown(engine::PointerEvent& /*event*/) {
  if (onTouchDown) {
    auto callback = onTouchDown;  // the call may replace it
    callback();
  }
}

}  // namespace game
