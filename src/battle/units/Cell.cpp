/*
 * Switches the cell's ray collider on or off, doing nothing when none is set.
 */
#include "battle/units/Cell.h"

#include "engine/world/Collider2D.h"

namespace game {

void Cell::checkToEnablebRaycast(bool isDraging) {
  if (engine::Collider2D* collider = raycastCollider.get()) collider->setEnabled(isDraging);
}

}  // namespace game
