#include "engine/core/Engine.h"
#include "engine/core/RandomModule.h"
#include "engine/core/WallClockModule.h"

namespace engine {

// The engine's facilities, in installation order. Each is called in the phases listed with it,
// after the engine's own work of that phase.
void installEngineModules(Engine& engine) {
  engine.install(std::make_unique<RandomModule>(engine.config().seed), {});
  engine.install(std::make_unique<WallClockModule>(engine, engine.config()), {Phase::Time});
}

}  // namespace engine
