#pragma once
// The engine: owns all engine state and runs frames through the sixteen phases.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Module.h"
#include "engine/core/Time.h"

namespace engine {

class Backend;
struct RunOptions;
namespace detail {
class ObjectWorld;
class RoutineScheduler;
class SceneRegistry;
}  // namespace detail

struct EngineConfig {
  /// Test mode: in-memory preferences, fake web transport, recorded side effects, manual clocks.
  bool testing = false;
  /// Random seed; none: from OS entropy.
  std::optional<std::uint32_t> seed;
  /// Writable data folder (preferences live there), created when missing. Empty: the user's data
  /// folder ($XDG_DATA_HOME/basedefence); under test it stays empty unless a test names one.
  std::string persistentDataPath;
  /// Resources root. Empty: $ENGINE_ASSETS, else `assets` beside the executable.
  std::string assetsPath;
  /// Runs the wall clock by hand from this local time (launcher --wall-clock). Under test the
  /// clock is manual anyway and starts at Monday 2030-01-07 09:00:00 when this is empty.
  std::optional<DateTime> wallClockStart;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The one engine of the process. current() must only be called while one exists.
  static Engine& current();
  static Engine* currentOrNull();

  /// Builds the first scene at once, before frame 1.
  void start(std::string_view firstScene);
  /// Runs one frame: all sixteen phases, in order.
  void step(float dt);
  /// Runs frames from the backend clock until quit or the options' limit; returns the exit code.
  int run(const RunOptions& options);
  /// Ends the run loop after the current frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// onApplicationQuit, final commit, scenes torn down (kept scene last), modules shut down.
  void shutdown();
  bool isShutDown() const { return shutDown_; }

  const EngineConfig& config() const { return config_; }
  TimeState& timeState() { return time_; }
  const TimeState& timeState() const { return time_; }
  std::int64_t frameCount() const { return time_.frameCount; }
  /// The frame number for code that may run on another thread (log lines of workers).
  std::int64_t frameCountAnyThread() const { return frameMirror_.load(std::memory_order_relaxed); }
  /// The phase being run; Phase::Commit between frames.
  Phase phase() const { return phase_; }
  bool inStep() const { return inStep_; }

  /// Installs a facility, called in the given phases in installation order.
  template <class M>
  M& install(std::unique_ptr<M> m, std::initializer_list<Phase> phases) {
    M& ref = *m;
    installModule(detail::moduleIndex<M>(), std::move(m), phases);
    return ref;
  }
  template <class M>
  M* findModule() const {
    std::size_t i = detail::moduleIndex<M>();
    return i < moduleByIndex_.size() ? static_cast<M*>(moduleByIndex_[i]) : nullptr;
  }
  template <class M>
  M& module() const {
    return *findModule<M>();
  }

  Backend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<Backend> b);

  detail::ObjectWorld& world() { return *world_; }
  detail::RoutineScheduler& routines() { return *routines_; }
  detail::SceneRegistry& scenes() { return *scenes_; }
  const std::vector<Module*>& modules() const { return moduleOrder_; }

 private:
  void installModule(std::size_t index, std::unique_ptr<Module> m, std::initializer_list<Phase> phases);
  void runModules(Phase p);
  void beginFrame(float dt);

  EngineConfig config_;
  TimeState time_;
  std::atomic<std::int64_t> frameMirror_{0};  // time_.frameCount, readable from any thread
  Phase phase_ = Phase::Commit;
  bool inStep_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  std::unique_ptr<detail::ObjectWorld> world_;
  std::unique_ptr<detail::RoutineScheduler> routines_;
  std::unique_ptr<detail::SceneRegistry> scenes_;
  std::unique_ptr<Backend> backend_;
  std::vector<std::unique_ptr<Module>> ownedModules_;
  std::vector<Module*> moduleOrder_;
  std::vector<Module*> moduleByIndex_;
  std::vector<Module*> phaseModules_[PhaseCount + 1];
  Engine* previous_ = nullptr;
};

/// Installs the engine's facilities; one visible list, in the order they are created.
void installEngineModules(Engine& engine);

}  // namespace engine
