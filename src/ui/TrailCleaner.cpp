/*
 * Looks the trail up once on awake and clears it on each disable; without a trail, nothing
 * happens.
 */
#include "ui/TrailCleaner.h"

#include "engine/world/TrailRenderer.h"

namespace game {

void TrailCleaner::awake() {
  trailRenderer = engine::refOrEmpty(object().getComponent<engine::TrailRenderer>());
}

void TrailCleaner::onDisable() {
  if (trailRenderer) trailRenderer->clear();
}

}  // namespace game
