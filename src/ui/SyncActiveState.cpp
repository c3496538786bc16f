/*
 * Passes its own enabling and disabling on to the target, if set.
 */
#include "ui/SyncActiveState.h"

namespace game {

void SyncActiveState::onEnable() {
  if (target) target->setActive(true);
}

void SyncActiveState::onDisable() {
  if (target) target->setActive(false);
}

}  // namespace game
