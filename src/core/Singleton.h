#pragma once
// Singleton<T>: a plain data class created on first use that lives until the process ends (tests
// reset it between cases through the static registry).
#include <memory>

#include "engine/core/StaticRegistry.h"

namespace game {

template <class T>
class Singleton {
 public:
  static T& instance() {
    auto& slot = slot_.get();
    if (!slot) slot = std::make_unique<T>();
    return *slot;
  }
  /// The instance if it was created, without creating it.
  static T* existing() { return slot_.has() ? slot_.get().get() : nullptr; }

 protected:
  Singleton() = default;

 private:
  static inline engine::StaticSlot<std::unique_ptr<T>> slot_{"Singleton"};
};

}  // namespace game
