#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"

namespace engine {

// The engine's facilities, in installation order. Each is called in the phases listed with it,
// after the engine's own work of that phase.
void installEngineModules(Engine& engine) {
  engine.install(std::make_unique<InputModule>(), {Phase::Input});
  detail::installCameraRegistry(engine);
  engine.install(std::make_unique<UiModule>(),
                 {Phase::Input, Phase::Tweens, Phase::LateUpdate, Phase::Animation, Phase::Render});
}

}  // namespace engine
