/*
 * Uses the active flag, not the PoolMember state, to tell which copies are free. Copies stay in
 * pooledObjects while in use, so pushObject and deactivateAll free them without touching the list,
 * and pullObject scans from the front before making a new one.
 */
#include "core/ObjectPoolerInactive.h"

namespace game {

engine::Ref<engine::SceneObject> ObjectPoolerInactive::pullObject(bool activeState) {
  for (auto& copy : pooledObjects) {
    if (!copy || copy->isPending() || copy->activeSelf()) continue;
    copy->transform().setParent(depot.place.get());
    copy->setActive(activeState);
    return copy;
  }
  engine::Ref<engine::SceneObject> copy = makeCopy(depot.place.get());
  if (!copy) return {};
  copy->setActive(activeState);
  // Listed while handed out, unlike in the base pool, so a later scan can find it once it is
  // switched off.
  pooledObjects.push_back(copy);
  return copy;
}

void ObjectPoolerInactive::pushObject(engine::SceneObject& obj, float /*delay*/) { obj.setActive(false); }

void ObjectPoolerInactive::deactivateAll() {
  for (auto& copy : pooledObjects)
    if (copy) copy->setActive(false);
}

void ObjectPoolerInactive::onEnable() {
  if (resetOnEnabled) deactivateAll();
}

}  // namespace game
