#pragma once
// Small helpers of the widget tests: screens built in code, one object at a time.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace uitest {

/// A UI child of parent, shown or hidden.
inline engine::Ref<engine::SceneObject> child(engine::SceneObject& parent, const char* name, bool active = true) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi(name, &parent.transform());
  obj->setActive(active);
  return obj;
}

}  // namespace uitest
