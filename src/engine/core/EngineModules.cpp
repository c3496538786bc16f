#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/RandomModule.h"
#include "engine/core/WallClockModule.h"
#include "engine/io/PrefsStore.h"
#include "engine/io/ResourceStore.h"
#include "engine/io/WebModule.h"
#include "engine/platform/DeviceState.h"
#include "engine/platform/NativeBridge.h"
#include "engine/tween/TweenSystem.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/world/TriggerWorld.h"
#include "engine/world/WorldSystem.h"

namespace engine {

// The engine's facilities, in installation order. Each is called in the phases listed with it,
// after the engine's own work of that phase.
void installEngineModules(Engine& engine) {
  engine.install(std::make_unique<RandomModule>(engine.config().seed), {});
  engine.install(std::make_unique<WallClockModule>(engine, engine.config()), {Phase::Time});
  engine.install(std::make_unique<detail::ResourceStore>(), {});
  engine.install(std::make_unique<detail::DeviceState>(engine), {Phase::Time, Phase::AppEvents});
  engine.install(std::make_unique<PrefsStore>(engine.config().persistentDataPath), {Phase::Commit});
  engine.install(std::make_unique<tween::detail::TweenSystem>(engine.config()), {Phase::Tweens});
  // Phase 3: the native inbox, then the dispatcher, then the web transport's frame tick.
  engine.install(std::make_unique<native::detail::NativeBridge>(), {Phase::Time, Phase::Dispatch});
  engine.install(std::make_unique<detail::Dispatcher>(), {Phase::Dispatch});
  const EngineConfig& c = engine.config();
  engine.install(std::make_unique<web::detail::WebModule>(c.testing, c.assetsPath + "/streaming", c.persistentDataPath),
                 {Phase::Dispatch});
  engine.install(std::make_unique<InputModule>(), {Phase::Input});
  detail::installCameraRegistry(engine);
  engine.install(std::make_unique<UiModule>(),
                 {Phase::Input, Phase::Tweens, Phase::LateUpdate, Phase::Animation, Phase::Render});
  // Templates built with a UI root get the toolkit's RectTransform.
  engine.findModule<detail::ResourceStore>()->setUiTransformFactory([] { return std::make_unique<RectTransform>(); });
  engine.install(std::make_unique<detail::TriggerWorld>(), {Phase::Triggers});
  engine.install(std::make_unique<detail::WorldSystem>(), {Phase::Tweens, Phase::Animation, Phase::Render});
  engine.install(std::make_unique<detail::AudioSystem>(nullptr), {Phase::Animation});
}

}  // namespace engine
