/*
 * Passes the given numbers to the game generator in the current engine's RandomModule.
 */
#include "engine/testing/ForceRandom.h"

#include "engine/core/Engine.h"
#include "engine/core/RandomModule.h"

namespace engine::testing {

void forceRandom(std::initializer_list<float> values) { Engine::current().module<RandomModule>().game().force(values); }

}  // namespace engine::testing
