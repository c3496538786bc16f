#pragma once
// CurrentInstance<T>: the one object of a class that belongs to the running battle (the
// controller, the hero, the home, the main player), held as an engine::Ref in a static slot so it
// reads as none once the object is gone and resets between tests.
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"

namespace game {

template <class T>
class CurrentInstance {
 public:
  /// name: a string literal, naming the slot in the static registry.
  explicit CurrentInstance(const char* name) : slot_(name) {}
  T* get() { return slot_.has() ? slot_->get() : nullptr; }
  /// A Ref to the current one (empty when none).
  engine::Ref<T> ref() { return slot_.has() ? *slot_ : engine::Ref<T>(); }
  void set(T& object) { slot_.get() = engine::Ref<T>(object); }
  /// Forgets object when it is the current one.
  void clear(const T* object) {
    if (get() == object) slot_.get() = {};
  }

 private:
  engine::StaticSlot<engine::Ref<T>> slot_;
};

}  // namespace game
