#pragma once
// PopupSingleton<T>: a popup class whose last created object is reachable through instance().
// The slot is never cleared: after that object is destroyed, instance() reads empty.
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"
#include "ui/Popup.h"

namespace game {

template <class T>
class PopupSingleton : public Popup {
 public:
  /// The last created T; empty once it is destroyed (check before use).
  static engine::Ref<T> instance() { return slot_.has() ? slot_.get() : engine::Ref<T>(); }

 protected:
  PopupSingleton() = default;
  void awake() override { slot_.get() = engine::Ref<T>(*static_cast<T*>(this)); }

 private:
  static inline engine::StaticSlot<engine::Ref<T>> slot_{"PopupSingleton"};
};

}  // namespace game
