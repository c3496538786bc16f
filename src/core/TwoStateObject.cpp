/*
 * Switches two objects in opposition; an unassigned one is skipped.
 */
#include "core/TwoStateObject.h"

namespace game {

namespace {
void show(const engine::Ref<engine::SceneObject>& obj, bool on) {
  if (obj) obj->setActive(on);
}
}  // namespace

void TwoStateObject::setState1() {
  show(obj1, true);
  show(obj2, false);
}

void TwoStateObject::setState2() {
  show(obj1, false);
  show(obj2, true);
}

// Only obj1 is asked: the answer ignores obj2, and an empty obj1 gives false.
bool TwoStateObject::isState1() const { return obj1 && obj1->activeSelf(); }

}  // namespace game
