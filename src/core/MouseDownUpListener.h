#pragma once
// MouseDownUpListener: forwards a pointer press on its object's collider and its release.
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class MouseDownUpListener : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Signal<> onMouseDown;
  engine::Signal<> onMouseUp;

  void onPointerDown(engine::PointerEvent& event) override;
  void onPointerUp(engine::PointerEvent& event) override;
};

}  // namespace game
