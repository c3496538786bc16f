#pragma once
// A touch receiver over its area: runs its callback on every touch-down (behind a popup's dim
// background and other tap-to-continue areas).
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
}

namespace game {

class TouchDownOneTime : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  /// Run on every touch-down; not cleared after use.
  std::function<void()> onTouchDown;
  /// The image whose touch receiving setInteractable switches.
  engine::Ref<engine::Image> image;

  /// Lets the image receive touches, or lets them pass to what lies beneath.
  void setInteractable(bool isInteractable);
  void onPointerDown(engine::PointerEvent& event) override;
};

}  // namespace game
