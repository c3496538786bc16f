#pragma once
// An engine facility (tweens, triggers, UI, audio, prefs, web ...) plugs into the frame through a
// Module: it is called in the phases it was installed for, hears object teardowns and shutdown.
#include <cstdint>

namespace engine {

class SceneObject;
class Component;

/// The sixteen phases of a frame, in order.
enum class Phase : std::uint8_t {
  Time = 1,
  AppEvents,
  Dispatch,
  Input,
  Triggers,
  Start,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  Animation,
  Destroys,
  SceneLoad,
  Render,
  EndOfFrame,
  Commit,
};
inline constexpr int PhaseCount = 16;

class Module {
 public:
  virtual ~Module() = default;
  /// Called in each phase the module was installed for, after the engine's own work of that phase.
  virtual void phase(Phase) {}
  /// An object is being torn down (after onDisable of its behaviours, before onDestroy).
  virtual void objectTearingDown(SceneObject&) {}
  /// At shutdown, after onApplicationQuit and before the scenes are torn down (exit dumps).
  virtual void quitting() {}
  /// At shutdown, after every scene was torn down: final commits, workers stopped.
  virtual void shutdown() {}
};

namespace detail {
std::size_t nextModuleIndex();
template <class M>
std::size_t moduleIndex() {
  static const std::size_t index = nextModuleIndex();
  return index;
}
}  // namespace detail

}  // namespace engine
