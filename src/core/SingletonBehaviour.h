#pragma once
// SingletonBehaviour<T>: the base of every manager that lives as a component on a scene object.
// One instance per concrete class: found or created on demand, duplicates removed when they are
// created, a one-time set-up in initOnce, and optionally kept across scene loads.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticRegistry.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
 public:
  /// The instance: the one in the slot, else the first active T of the loaded scenes, else a new
  /// object named after the class.
  static T* instance() {
    engine::Ref<T>& slot = slot_.get();
    if (slot) return slot.get();
    if (T* found = engine::findObjectOfType<T>()) {
      slot = engine::Ref<T>(*found);
      return found;
    }
    auto obj = engine::SceneObject::create(engine::detail::shortTypeName(typeid(T)));
    if (!obj) return nullptr;
    obj->template addComponent<T>();
    return slot.get();
  }
  /// The instance in the slot, without finding or creating one.
  static T* existing() { return slot_.has() ? slot_.get().get() : nullptr; }

  /// Keeps the object across scene loads; set in the scene data or in code before the base set-up.
  bool isPersistence = false;

 protected:
  SingletonBehaviour() = default;
  /// One-time set-up of the instance. Overrides call the base first.
  virtual void initOnce() {
    if (isPersistence) engine::keepAcrossScenes(object());
  }

 private:
  // The creation call: first one in wins, a later object is removed at once with all it holds.
  void awake() final {
    engine::Ref<T>& slot = slot_.get();
    T* self = static_cast<T*>(this);
    if (!slot) {
      slot = engine::Ref<T>(*self);
      initOnce();
    } else if (slot.get() != self) {
      engine::destroyImmediate(object());
    }
  }
  static inline engine::StaticSlot<engine::Ref<T>> slot_{"SingletonBehaviour"};
};

}  // namespace game
