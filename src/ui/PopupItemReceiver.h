#pragma once
// PopupItemReceiver<T>: a popup opened under a fixed id that acts on one scene object (the weapon
// pick-up it claims). The canvas's entry point hands the object over right after opening the popup.
#include "engine/core/Ref.h"

namespace game {

template <class T>
class PopupItemReceiver {
 public:
  virtual ~PopupItemReceiver() = default;
  virtual void setItem(engine::Ref<T> item) = 0;
};

}  // namespace game
