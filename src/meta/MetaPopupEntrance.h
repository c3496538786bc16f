#pragma once
// MetaPopupEntrance<T>: a lobby button that opens popup T on a tap.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/CanvasGlobal.h"

namespace game {

template <class T>
class MetaPopupEntrance : public engine::Behaviour {
 public:
  /// Opens T through the global canvas.
  void onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->template showPopup<T>();
  }

 protected:
  void awake() override {
    engine::Button* button = getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<MetaPopupEntrance> self(*this);
    button->onClick().add([self] {
      if (self) self->onClick();
    });
  }
};

}  // namespace game
