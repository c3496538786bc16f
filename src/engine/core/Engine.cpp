/*
 * Builds an engine, drives its frames and takes it down again. The constructor settles the paths,
 * creates the world, routines, scenes and a headless backend, then installs the modules. run()
 * repeats step() until a quit request, a limit or the backend ends the loop, and then calls
 * shutdown(). step() interleaves the engine's own work with the module callbacks in one fixed
 * order, and phase_ tells both which phase is running. start() loads its scene directly, so it
 * belongs before the first step().
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/Backend.h"
#include "engine/backend/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {
// The newest live engine. Each engine keeps its predecessor in previous_, so nested engines must
// be destroyed in reverse order of creation for this pointer to stay valid.
Engine* currentEngine = nullptr;
}

namespace detail {
std::size_t nextModuleIndex() {
  // The count is per process and does not restart with a new engine.
  static std::size_t next = 0;
  return next++;
}
}  // namespace detail

namespace {
std::string executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

// Where saved data lives when the launcher names no folder: the user's data folder.
std::string defaultPersistentPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  // An empty variable counts as unset. With only HOME=/home/u the result is
  // /home/u/.local/share/basedefence.
  if (xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "basedefence").string();
}

void resolvePaths(EngineConfig& c) {
  if (c.assetsPath.empty()) {
    const char* env = std::getenv("ENGINE_ASSETS");
    c.assetsPath = env && *env ? std::string(env) : executableDir() + "/assets";
  }
  // Tests keep nothing on disk unless they name a folder.
  if (c.persistentDataPath.empty() && !c.testing) c.persistentDataPath = defaultPersistentPath();
  if (!c.persistentDataPath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(c.persistentDataPath, ec);
    if (ec) log::error("cannot create the data folder " + c.persistentDataPath + ": " + ec.message());
  }
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  resolvePaths(config_);
  previous_ = currentEngine;
  currentEngine = this;
  world_ = std::make_unique<detail::ObjectWorld>();
  routines_ = std::make_unique<detail::RoutineScheduler>();
  scenes_ = std::make_unique<detail::SceneRegistry>();
  backend_ = std::make_unique<HeadlessBackend>();
  // Comes last because modules are handed this engine and its config while they are built, and
  // need the paths already resolved.
  installEngineModules(*this);
}

Engine::~Engine() {
  // Does nothing if run() has already shut the engine down.
  shutdown();
  // Modules go in reverse installation order, after everything that could call them.
  while (!ownedModules_.empty()) ownedModules_.pop_back();
  scenes_.reset();
  routines_.reset();
  world_.reset();
  // Restored last, so the destructors of modules, scenes and world still find this engine through
  // current().
  currentEngine = previous_;
}

Engine& Engine::current() { return *currentEngine; }
Engine* Engine::currentOrNull() { return currentEngine; }

// Destroys the backend held before. step() and run() use the new one without a null test, so it
// must exist.
void Engine::setBackend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

void Engine::installModule(std::size_t index, std::unique_ptr<Module> m, std::initializer_list<Phase> phases) {
  Module* raw = m.get();
  // Grows the table to reach the index and leaves skipped slots null, which findModule() returns
  // as not installed: index 5 in an empty table gives six slots, with 0 to 4 null.
  if (moduleByIndex_.size() <= index) moduleByIndex_.resize(index + 1, nullptr);
  moduleByIndex_[index] = raw;
  moduleOrder_.push_back(raw);
  for (Phase p : phases) phaseModules_[static_cast<int>(p)].push_back(raw);
  ownedModules_.push_back(std::move(m));
}

void Engine::runModules(Phase p) {
  phase_ = p;
  for (Module* m : phaseModules_[static_cast<int>(p)]) m->phase(p);
}

void Engine::start(std::string_view firstScene) { scenes_->loadNow(firstScene, LoadMode::Single); }

void Engine::beginFrame(float dt) {
  TimeState& t = time_;
  t.frameCount += 1;
  frameMirror_.store(t.frameCount, std::memory_order_relaxed);
  // Latched once a frame, so a scale set in mid-frame applies from the next frame on.
  t.timeScale = t.pendingTimeScale;
  // Zero, negative and NaN steps become 0. With dt 0.5, a maximum of 0.1 and a scale of 2,
  // unscaledDeltaTime is 0.1 and deltaTime 0.2, while realtimeSinceStartup still grows by 0.5.
  float raw = dt > 0.f ? dt : 0.f;
  t.unscaledDeltaTime = std::min(raw, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  t.realtimeSinceStartup += raw;
}

void Engine::step(float dt) {
  if (shutDown_) {
    log::error("Engine::step after shutdown");
    return;
  }
  inStep_ = true;
  phase_ = Phase::Time;
  world_->flushGraveyard();  // objects torn down between frames
  beginFrame(dt);
  runModules(Phase::Time);
  runModules(Phase::AppEvents);
  runModules(Phase::Dispatch);
  runModules(Phase::Input);
  runModules(Phase::Triggers);
  // Set by hand here and below, because the engine's own work of the phase runs before
  // runModules() would set it.
  phase_ = Phase::Start;
  world_->runStart();
  runModules(Phase::Start);
  phase_ = Phase::Update;
  world_->runUpdate();
  runModules(Phase::Update);
  phase_ = Phase::Routines;
  routines_->runReady();
  runModules(Phase::Routines);
  runModules(Phase::Tweens);
  phase_ = Phase::LateUpdate;
  world_->runLateUpdate();
  runModules(Phase::LateUpdate);
  runModules(Phase::Animation);
  phase_ = Phase::Destroys;
  world_->runDestroys();
  runModules(Phase::Destroys);
  phase_ = Phase::SceneLoad;
  // Requests wait until here, so a scene change does not cut short the update, routine and
  // late-update passes of the frame that asked for it.
  scenes_->applyRequests();
  runModules(Phase::SceneLoad);
  runModules(Phase::Render);
  backend_->render(*this);
  phase_ = Phase::EndOfFrame;
  routines_->runEndOfFrame();
  runModules(Phase::EndOfFrame);
  runModules(Phase::Commit);
  inStep_ = false;
}

int Engine::run(const RunOptions& options) {
  if (!backend_->open(*this)) return 2;
  double lastClock = backend_->clockSeconds();
  while (!quitRequested_) {
    if (options.frames && time_.frameCount >= *options.frames) break;
    // unscaledTime adds capped steps, so this limit can be reached later than the same number of
    // real seconds.
    if (options.seconds && time_.unscaledTime >= *options.seconds) break;
    if (!backend_->pollEvents(*this)) break;
    // A fixed step: the launcher's, else one frame of the target frame rate as it stands now.
    int fps = Application::targetFrameRate();
    float dt = options.dt.value_or(1.f / static_cast<float>(fps > 0 ? fps : 60));
    double now = backend_->clockSeconds();
    // Without a launcher step, the time measured by the backend clock replaces the fixed one. A
    // negative reading on either side keeps the fixed step, which is 1/60 s when the target rate
    // is 0 or less.
    if (!options.dt && now >= 0 && lastClock >= 0) dt = static_cast<float>(now - lastClock);
    lastClock = now;
    step(dt);
    backend_->pace(*this);
  }
  shutdown();
  backend_->close();
  // Tested after shutdown(), so errors logged by quit hooks and teardown count too.
  if (options.failOnError && log::errorCount() > 0) return 3;
  return 0;
}

void Engine::shutdown() {
  if (shutDown_) return;
  world_->list(detail::ListAppQuit).walk([](Behaviour& b) { BehaviourCalls::applicationQuit(b); });
  for (Module* m : moduleOrder_) m->quitting();
  // Scenes go first, so what onDisable and onDestroy set is in the final commit.
  scenes_->teardownAll();
  routines_->stopAll();
  // The teardown ran outside a frame and no later step() will flush, so it is done here, before
  // the modules shut down.
  world_->flushGraveyard();
  // Runs in installation order, unlike the destructor, which destroys the modules in reverse.
  for (Module* m : moduleOrder_) m->shutdown();
  shutDown_ = true;
}

// ---- calls into behaviour hooks on behalf of facilities ------------------------------------

void BehaviourCalls::triggerEnter(Behaviour& b, Collider2D& other) {
  detail::guardCall("onTriggerEnter2D", &b, [&] { b.onTriggerEnter2D(other); });
}
void BehaviourCalls::triggerStay(Behaviour& b, Collider2D& other) {
  detail::guardCall("onTriggerStay2D", &b, [&] { b.onTriggerStay2D(other); });
}
void BehaviourCalls::triggerExit(Behaviour& b, Collider2D& other) {
  detail::guardCall("onTriggerExit2D", &b, [&] { b.onTriggerExit2D(other); });
}
void BehaviourCalls::applicationPause(Behaviour& b, bool paused) {
  detail::guardCall("onApplicationPause", &b, [&] { b.onApplicationPause(paused); });
}
void BehaviourCalls::applicationFocus(Behaviour& b, bool focused) {
  detail::guardCall("onApplicationFocus", &b, [&] { b.onApplicationFocus(focused); });
}
void BehaviourCalls::applicationQuit(Behaviour& b) {
  detail::guardCall("onApplicationQuit", &b, [&] { b.onApplicationQuit(); });
}

}  // namespace engine
