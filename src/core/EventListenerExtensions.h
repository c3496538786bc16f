#pragma once
// The calls a listener makes on itself: start hearing an event type when enabled, stop when
// disabled.
#include "core/EventBus.h"

namespace game {

template <class T>
void startEventListener(IEventListener<T>& caller) {
  EventBus::addListener<T>(caller);
}

template <class T>
void stopEventListener(IEventListener<T>& caller) {
  EventBus::removeListener<T>(caller);
}

}  // namespace game
