#pragma once
// InstanceStack<T>: the base of components that need all their enabled copies at once, or the
// newest one. Every enabled T stands in one list per class, oldest enabling first. The list is
// kept by the engine's enable and disable bookkeeping, so a subclass overriding onEnable or
// onDisable needs no call to the base (a subclass overriding engineEnable/engineDisable must).
#include <cstddef>
#include <vector>

#include "core/StableList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticRegistry.h"

namespace game {

template <class T>
class InstanceStack : public engine::Behaviour {
 public:
  /// Redraws this one component; the base does nothing.
  virtual void refresh() {}

  /// Calls refresh() on every enabled T, oldest first. A refresh may enable or disable other
  /// components of the class: one enabled meanwhile is first refreshed by the next call, one
  /// disabled before its turn is skipped.
  static void refreshAll() {
    list().walk([](T* t) { t->refresh(); });
  }
  /// The most recently enabled T that is still enabled, or nullptr.
  static T* instance() { return list().last(); }
  /// The enabled Ts, oldest first.
  static std::vector<T*> liveInstances() { return list().items(); }

  /// When true (the default), each enabling redraws the component one frame later, unless its
  /// object is switched off or destroyed before then.
  bool updateUiAtStart() const { return updateUiAtStart_; }
  void setUpdateUiAtStart(bool on) { updateUiAtStart_ = on; }

 protected:
  InstanceStack() = default;

  void engineEnable() override {
    list().add(static_cast<T*>(this));
    if (updateUiAtStart_) startRoutine(refreshNextFrame());
  }
  void engineDisable() override { list().remove(static_cast<T*>(this)); }

 private:
  static StableList<T*>& list() {
    static engine::StaticSlot<StableList<T*>> slot("InstanceStack");
    return slot.get();
  }
  engine::Routine refreshNextFrame() {
    co_await engine::nextFrame();
    refresh();
  }
  bool updateUiAtStart_ = true;
};

}  // namespace game
