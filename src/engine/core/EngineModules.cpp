#include "engine/core/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/world/TriggerWorld.h"
#include "engine/world/WorldSystem.h"

namespace engine {

// The engine's facilities, in installation order. Each is called in the phases listed with it,
// after the engine's own work of that phase.
void installEngineModules(Engine& engine) {
  engine.install(std::make_unique<detail::TriggerWorld>(), {Phase::Triggers});
  engine.install(std::make_unique<detail::WorldSystem>(), {Phase::Tweens, Phase::Animation, Phase::Render});
  engine.install(std::make_unique<detail::AudioSystem>(nullptr), {Phase::Animation});
}

}  // namespace engine
