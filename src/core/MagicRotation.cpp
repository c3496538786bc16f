/*
 * Multiplies the rate by each frame's deltaTime, so 90 per second turns 1.8 degrees in a 0.02 s
 * frame.
 */
#include "core/MagicRotation.h"

#include "engine/core/Time.h"

namespace game {

void MagicRotation::update() {
  transform().rotate(rotateVector * engine::Time::deltaTime(), rotateSpace == SpaceEnum::World);
}

}  // namespace game
