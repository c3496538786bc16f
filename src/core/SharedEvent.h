#pragma once
// The one instance of an event type that its static trigger fills and raises. It lives for the
// process (reset between tests) and keeps the last raised values; nothing else reads it.
#include "engine/core/StaticRegistry.h"

namespace game {

template <class T>
T& sharedEvent() {
  static engine::StaticSlot<T> slot("shared event");
  return slot.get();
}

}  // namespace game
