#pragma once
// Engine-internal: per-frame behaviour lists, activation walks, destroys and teardown.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine::detail {

/// The per-hook lists a phase walks.
enum ListId : int {
  ListStart,
  ListUpdate,
  ListLateUpdate,
  ListAppPause,
  ListAppFocus,
  ListAppQuit,
  ListGui,  // immediate-GUI drawers
  ListCount
};

/// Behaviours in the order they were last enabled. Removal leaves a hole, so a walk in progress
/// skips removed entries and never sees entries added after it began; holes are closed between walks.
/// Logs the exception being handled, naming the hook and the behaviour.
void logHookFailure(const char* kind, const Behaviour* b);

class BehaviourList {
 public:
  explicit BehaviourList(int slot) : slot_(slot) {}
  void add(Behaviour& b);
  void remove(Behaviour& b);
  template <class F>
  void walk(F&& f) {
    const std::size_t n = items_.size();
    ++depth_;
    for (std::size_t i = 0; i < n; ++i)
      if (Behaviour* b = items_[i]) f(*b);
    if (--depth_ == 0 && holes_ > 0) compact();
  }
  /// The walk of a per-frame phase: one guard around the whole pass, so a throwing hook is logged
  /// and the pass goes on with the next behaviour, at no cost per call when nothing throws.
  template <class F>
  void walkGuarded(const char* kind, F&& f) {
    const std::size_t n = items_.size();
    ++depth_;
    std::size_t i = 0;
    while (i < n) {
      try {
        for (; i < n; ++i)
          if (Behaviour* b = items_[i]) f(*b);
      } catch (...) {
        logHookFailure(kind, items_[i]);
        ++i;
      }
    }
    if (--depth_ == 0 && holes_ > 0) compact();
  }
  std::size_t size() const { return items_.size() - static_cast<std::size_t>(holes_); }

 private:
  void compact();
  int slot_;
  std::vector<Behaviour*> items_;
  int holes_ = 0;
  int depth_ = 0;
};

class ObjectWorld {
 public:
  ObjectWorld();
  ~ObjectWorld();

  BehaviourList& list(ListId id) { return lists_[id]; }

  // Lifecycle transitions.
  void activate(SceneObject& root);    // root just became active in the hierarchy
  void deactivate(SceneObject& root);  // root just stopped being active in the hierarchy
  bool refuseWalk(const SceneObject& target) const;
  /// Marks an object, its components and its subtree pending (destroy, or a move into a pending subtree).
  static void markPending(SceneObject& o);
  void componentAdded(Behaviour& b);
  void setEnabled(Behaviour& b, bool on);

  // Phases.
  void runStart();
  void runUpdate();
  void runLateUpdate();
  void runDestroys();

  void destroy(Object& x);
  void destroyAfter(Object& x, float seconds);
  void destroyImmediate(SceneObject& x);
  void destroyImmediate(Component& c);

  /// Calls back into game code run through here: counts depth so memory release waits.
  int callbackDepth() const { return callbackDepth_; }
  void enterCallback() { ++callbackDepth_; }
  void leaveCallback();
  /// Frees torn-down objects once no callback is running.
  void flushGraveyard();  // at safe points only: end of phase 12, start of a frame, shutdown

  /// Tears down a whole scene root list (scene unload, shutdown).
  void teardownRoots(std::vector<SceneObject*> roots);

  /// Watched transforms (Transform::addWatcher) changed since the last take, each once, in the
  /// order they first changed. Torn-down transforms leave the list.
  void noteMoved(Transform& t) { moved_.push_back(&t); }
  bool anyMoved() const { return !moved_.empty(); }
  void takeMoved(std::vector<Transform*>& out);

 private:
  void walkActivate(SceneObject& o);
  void walkDeactivate(SceneObject& o);
  void becomeLive(Behaviour& b);
  void stopBeingLive(Behaviour& b);
  void teardown(SceneObject& root);
  void teardownComponent(Component& c);
  void collect(SceneObject& o, std::vector<SceneObject*>& out);
  void release(SceneObject* root);
  void sweepComponents(SceneObject& o);

  BehaviourList lists_[ListCount] = {BehaviourList(0), BehaviourList(1), BehaviourList(2), BehaviourList(3),
                                     BehaviourList(4), BehaviourList(5), BehaviourList(6)};
  std::vector<const SceneObject*> walking_;
  std::vector<Ref<Object>> destroyQueue_;
  struct TimedDestroy {
    double due;  // scaled time, tolerance taken off
    Ref<Object> target;
  };
  std::vector<TimedDestroy> timedDestroys_;  // in request order
  std::vector<SceneObject*> graveyard_;
  std::vector<SceneObject*> sweepList_;
  std::vector<Transform*> moved_;
  int callbackDepth_ = 0;
};

/// Runs fn(ctx) under the engine guard; false when it threw (the exception is logged and contained).
bool runGuarded(const char* kind, const Object* place, void (*fn)(void*), void* ctx);

/// Runs a call into game code under the engine guard (logs and contains exceptions).
template <class F>
bool guardCall(const char* kind, const Object* place, F&& f) {
  auto thunk = [](void* ctx) { (*static_cast<F*>(ctx))(); };
  return runGuarded(kind, place, thunk, const_cast<void*>(static_cast<const void*>(&f)));
}
/// The class name of a dynamic type, without namespaces.
std::string shortTypeName(const std::type_info& t);
/// Describes an object or component for log lines: 'Name' (Type).
std::string describe(const Object* place);

}  // namespace engine::detail
