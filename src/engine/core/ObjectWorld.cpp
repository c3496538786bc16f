/*
 * Drives objects and behaviours from activation to release. Activation and component adding run
 * awake, then becomeLive puts a behaviour on the per-frame lists that runStart, runUpdate and
 * runLateUpdate walk. Destruction comes in three steps: destroy marks and queues, runDestroys runs
 * the teardown hooks and empties the Refs, and flushGraveyard frees the memory. Hooks may re-enter
 * nearly any of this, so flags are set before a hook runs and tested again after it. The callback
 * depth tells runDestroys whether memory may go yet.
 */
#include "engine/core/ObjectWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeTolerance.h"
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace engine::detail {

// ---- guard -----------------------------------------------------------------------------------

std::string shortTypeName(const std::type_info& t) {
  // The search for "::" stops at the first '<', so template arguments keep their namespaces:
  // "engine::Ref<engine::Object>" has '<' at 11 and "::" at 6, giving "Ref<engine::Object>". The
  // demangled buffer is malloc memory, hence free; if demangling fails, the mangled name is used.
  int status = 0;
  char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && d ? d : t.name();
  std::free(d);
  auto lt = full.find('<');
  auto cut = full.rfind("::", lt == std::string::npos ? std::string::npos : lt);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

// Null, or an object that is neither kind, gives an empty string, which the callers use to drop
// the " of ..." part. A component must already be attached, since its owner's name is read.
std::string describe(const Object* place) {
  if (!place) return "";
  if (auto* o = dynamic_cast<const SceneObject*>(place)) return "'" + o->name() + "'";
  if (auto* c = dynamic_cast<const Component*>(place))
    return "'" + c->object().name() + "' (" + shortTypeName(typeid(*c)) + ")";
  return "";
}

// Call this only from inside a catch handler: the bare throw rethrows the exception in flight to
// learn its type, and with none in flight the program terminates.
void logHookFailure(const char* kind, const Behaviour* b) {
  std::string where = describe(b);
  try {
    throw;
  } catch (const std::exception& ex) {
    log::exception(std::string(kind) + (where.empty() ? "" : " of " + where) + " threw: " + ex.what());
  } catch (...) {
    log::exception(std::string(kind) + (where.empty() ? "" : " of " + where) + " threw an unknown exception");
  }
}

// Exceptions from fn end here and turn into a log line and a false result, so one failing hook
// does not stop the walk around it. Catching before leaveCallback also keeps the depth count
// balanced. Without a current engine, fn still runs, just uncounted.
bool runGuarded(const char* kind, const Object* place, void (*fn)(void*), void* ctx) {
  Engine* e = Engine::currentOrNull();
  ObjectWorld* w = e ? &e->world() : nullptr;
  if (w) w->enterCallback();
  bool ok = true;
  try {
    fn(ctx);
  } catch (const std::exception& ex) {
    ok = false;
    std::string where = describe(place);
    log::exception(std::string(kind) + (where.empty() ? "" : " of " + where) + " threw: " + ex.what());
  } catch (...) {
    ok = false;
    std::string where = describe(place);
    log::exception(std::string(kind) + (where.empty() ? "" : " of " + where) + " threw an unknown exception");
  }
  if (w) w->leaveCallback();
  return ok;
}

// ---- BehaviourList ---------------------------------------------------------------------------

void BehaviourList::add(Behaviour& b) {
  // The slot index doubles as the membership flag, so adding twice leaves one entry.
  if (b.slots_[slot_] >= 0) return;
  b.slots_[slot_] = static_cast<std::int32_t>(items_.size());
  items_.push_back(&b);
}

// Removal leaves a null hole, so the other indices hold and a running walk is not shifted.
// Compaction waits for depth_ 0, more than 32 holes and a list over half empty: 33 holes in 60
// entries compact (66 > 60), 33 in 70 do not.
void BehaviourList::remove(Behaviour& b) {
  std::int32_t i = b.slots_[slot_];
  if (i < 0) return;
  items_[static_cast<std::size_t>(i)] = nullptr;
  b.slots_[slot_] = -1;
  ++holes_;
  if (depth_ == 0 && holes_ > 32 && holes_ * 2 > static_cast<int>(items_.size())) compact();
}

// Keeps the order and rewrites each slot with the move: A, null, B becomes A in slot 0 and B in
// slot 1.
void BehaviourList::compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (Behaviour* b = items_[i]) {
      b->slots_[slot_] = static_cast<std::int32_t>(out);
      items_[out++] = b;
    }
  items_.resize(out);
  holes_ = 0;
}

// ---- ObjectWorld -----------------------------------------------------------------------------

ObjectWorld::ObjectWorld() = default;

ObjectWorld::~ObjectWorld() {
  callbackDepth_ = 0;
  flushGraveyard();
}

void ObjectWorld::leaveCallback() { --callbackDepth_; }

// True when target is a root now being walked, or lies above or below one; unrelated trees may
// still be walked from inside a hook.
bool ObjectWorld::refuseWalk(const SceneObject& target) const {
  for (const SceneObject* root : walking_) {
    if (root == &target) return true;
    if (target.transform().isChildOf(root->transform()) || root->transform().isChildOf(target.transform()))
      return true;
  }
  return false;
}

namespace {
// Update and late update count too: both phases skip a behaviour until started_ is set, and only
// the start list leads there.
constexpr std::uint16_t StartListHooks = HookStart | HookUpdate | HookLateUpdate;
}

// The flag and lists come before the hooks, so an onEnable that disables its own behaviour finds
// it live and stopBeingLive can undo everything.
void ObjectWorld::becomeLive(Behaviour& b) {
  b.live_ = true;
  if (!b.started_ && (b.hooks_ & StartListHooks)) lists_[ListStart].add(b);
  if (b.hooks_ & HookUpdate) lists_[ListUpdate].add(b);
  if (b.hooks_ & HookLateUpdate) lists_[ListLateUpdate].add(b);
  if (b.hooks_ & HookAppPause) lists_[ListAppPause].add(b);
  if (b.hooks_ & HookAppFocus) lists_[ListAppFocus].add(b);
  if (b.hooks_ & HookAppQuit) lists_[ListAppQuit].add(b);
  if (b.hooks_ & HookGui) lists_[ListGui].add(b);
  guardCall("engineEnable", &b, [&] { b.engineEnable(); });
  guardCall("onEnable", &b, [&] { b.onEnable(); });
}

// Mirrors becomeLive, with the engine's own hook last here and first there. started_ is kept, so
// start does not run again after a re-enable.
void ObjectWorld::stopBeingLive(Behaviour& b) {
  b.live_ = false;
  for (auto& l : lists_) l.remove(b);
  guardCall("onDisable", &b, [&] { b.onDisable(); });
  guardCall("engineDisable", &b, [&] { b.engineDisable(); });
}

// On an inactive object nothing runs yet; walkActivate does the awake later.
void ObjectWorld::componentAdded(Behaviour& b) {
  SceneObject& o = b.object();
  if (!o.activeInHierarchy() || o.isTornDown() || b.isPending()) return;
  b.awoken_ = true;
  guardCall("engineAwake", &b, [&] { b.engineAwake(); });
  guardCall("awake", &b, [&] { b.awake(); });
  // Everything is tested again because awake may have disabled, deactivated or destroyed the
  // behaviour. It may also have made it live through setEnabled, and the live_ test then prevents
  // a second onEnable.
  if (b.enabled_ && !b.live_ && !b.isTornDown() && o.activeInHierarchy()) becomeLive(b);
}

void ObjectWorld::setEnabled(Behaviour& b, bool on) {
  if (on) {
    // Before awake has run this does nothing; the awake paths read enabled_ themselves and make
    // the behaviour live then.
    if (!b.live_ && b.awoken_ && b.object().activeInHierarchy() && !b.isPending()) becomeLive(b);
  } else if (b.live_) {
    stopBeingLive(b);
  }
}

// The root stays on walking_ for the whole walk so that refuseWalk can see it; walks started by
// hooks nest as a stack.
void ObjectWorld::activate(SceneObject& root) {
  walking_.push_back(&root);
  walkActivate(root);
  walking_.pop_back();
}

void ObjectWorld::deactivate(SceneObject& root) {
  walking_.push_back(&root);
  walkDeactivate(root);
  walking_.pop_back();
}

void ObjectWorld::walkActivate(SceneObject& o) {
  if (o.isTornDown()) return;
  // Set before any hook, so a component added by an awake goes live through componentAdded; the
  // loop then reaches it and finds awoken_ and live_ already set.
  o.activeInHierarchy_ = true;
  // Indexed, with the size read each round, because hooks can add components and reallocate the
  // vector.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behaviour* b = o.components_[i]->behaviour_;
    if (!b || b->isTornDown() || b->isPending()) continue;  // one destroyed starts nothing again
    if (!b->awoken_) {
      b->awoken_ = true;
      guardCall("engineAwake", b, [&] { b->engineAwake(); });
      guardCall("awake", b, [&] { b->awake(); });
    }
    if (b->enabled_ && !b->live_ && !b->isTornDown() && o.activeInHierarchy_) becomeLive(*b);
  }
  // Children in sibling order; a child added by a hook above is already live.
  for (std::size_t i = 0; i < o.transform_->children_.size(); ++i) {
    SceneObject& ch = o.transform_->children_[i]->object();
    if (ch.activeSelf_ && !ch.activeInHierarchy_) walkActivate(ch);
  }
}

void ObjectWorld::walkDeactivate(SceneObject& o) {
  if (o.isTornDown()) return;
  // Cleared first, so a setEnabled(true) inside onDisable cannot make the behaviour live again.
  o.activeInHierarchy_ = false;
  auto& routines = Engine::current().routines();
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behaviour* b = o.components_[i]->behaviour_;
    if (!b || b->isTornDown()) continue;
    if (b->live_) stopBeingLive(*b);
    // Done for disabled behaviours as well, since routines need only an active object, not an
    // enabled host.
    routines.stopAllOn(*b);
  }
  for (std::size_t i = 0; i < o.transform_->children_.size(); ++i) {
    SceneObject& ch = o.transform_->children_[i]->object();
    if (ch.activeInHierarchy_) walkDeactivate(ch);
  }
}

// ---- phases ----------------------------------------------------------------------------------

void ObjectWorld::runStart() {
  lists_[ListStart].walk([&](Behaviour& b) {
    // Leaving the list and setting started_ both precede the call, so a start that throws is not
    // repeated. Behaviours without a start hook are marked here too, which opens update to them.
    lists_[ListStart].remove(b);
    if (!b.live_ || b.isPending() || b.started_) return;
    b.started_ = true;
    if (b.hooks_ & HookStart) guardCall("start", &b, [&] { b.start(); });
  });
}

void ObjectWorld::runUpdate() {
  enterCallback();
  lists_[ListUpdate].walkGuarded("update", [](Behaviour& b) {
    // A behaviour enabled during this phase may already be listed but waits for the next runStart.
    if (b.started_ && !b.isPending()) b.update();
  });
  leaveCallback();
}

void ObjectWorld::runLateUpdate() {
  enterCallback();
  lists_[ListLateUpdate].walkGuarded("lateUpdate", [](Behaviour& b) {
    if (b.started_ && !b.isPending()) b.lateUpdate();
  });
  leaveCallback();
}

// ---- destroy and teardown --------------------------------------------------------------------

void ObjectWorld::markPending(SceneObject& o) {
  // Marking components too stops their updates at once, while onDisable waits for teardown.
  o.pending_ = true;
  for (auto& c : o.components_) c->pending_ = true;
  for (Transform* ch : o.transform_->children_) markPending(ch->object());
}

void ObjectWorld::destroy(Object& x) {
  // A pending object is already queued or goes with a pending ancestor, so repeated requests add
  // nothing.
  if (x.pending_ || x.tornDown_) return;
  if (auto* o = dynamic_cast<SceneObject*>(&x)) {
    markPending(*o);
  } else {
    x.pending_ = true;
  }
  destroyQueue_.emplace_back(x);
}

void ObjectWorld::destroyAfter(Object& x, float seconds) {
  if (x.pending_ || x.tornDown_) return;
  if (seconds <= 0) {
    destroy(x);
    return;
  }
  double now = Engine::current().timeState().time;
  // x is not marked pending, so it runs on as usual. At time 10 with 2 seconds, it falls due at 12
  // less timeTolerance(2).
  timedDestroys_.push_back({now + seconds - timeTolerance(seconds), Ref<Object>(x)});
}

void ObjectWorld::runDestroys() {
  // Delayed destroys that are due join the queue, earliest first, ties in request order.
  if (!timedDestroys_.empty()) {
    double now = Engine::current().timeState().time;
    std::vector<TimedDestroy> due;
    // Entries whose target is already gone are dropped here as well.
    std::erase_if(timedDestroys_, [&](TimedDestroy& d) {
      if (!d.target) return true;
      if (d.due > now) return false;
      due.push_back(std::move(d));
      return true;
    });
    // Due times 5, 3, 5 run as 3, then the two 5s in the order they were requested.
    std::stable_sort(due.begin(), due.end(), [](const TimedDestroy& a, const TimedDestroy& b) { return a.due < b.due; });
    for (TimedDestroy& d : due)
      if (Object* x = d.target.get()) destroy(*x);
  }
  // Teardown in request order; a destroy requested by a teardown hook joins this pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    // The Ref reads empty if destroyImmediate got there first.
    Object* x = destroyQueue_[i].get();
    if (!x) continue;
    if (auto* o = dynamic_cast<SceneObject*>(x))
      teardown(*o);
    else
      teardownComponent(*static_cast<Component*>(x));
  }
  destroyQueue_.clear();
  if (callbackDepth_ == 0) flushGraveyard();
}

// Memory of torn-down objects is released at the end of phase 12 or at the start of the next frame,
// never inside the call that tore them down: a caller holding a plain reference (a component just
// added and removed again by its own awake, a behaviour destroying its own object) stays safe.
void ObjectWorld::destroyImmediate(SceneObject& x) {
  // Only a finished teardown stops this; a merely pending x is torn down now, and its queue entry
  // later reads empty.
  if (x.tornDown_) return;
  markPending(x);
  teardown(x);
}

void ObjectWorld::destroyImmediate(Component& c) {
  if (c.tornDown_) return;
  c.pending_ = true;
  teardownComponent(c);
}

void ObjectWorld::collect(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (Transform* ch : o.transform_->children_) collect(ch->object(), out);
}

void ObjectWorld::teardown(SceneObject& root) {
  if (root.tornDown_) return;
  // A snapshot, parents before children, so hooks that reparent or add children do not disturb the
  // passes.
  std::vector<SceneObject*> subtree;
  collect(root, subtree);
  auto& routines = Engine::current().routines();
  Engine& engine = Engine::current();
  // Pass 1, parent-first: onDisable of live behaviours, their routines, facilities' links.
  for (SceneObject* o : subtree) {
    o->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour* b = o->components_[i]->behaviour_;
      if (!b || b->tornDown_) continue;
      if (b->live_) stopBeingLive(*b);
      routines.stopAllOn(*b);
    }
    for (Module* m : engine.modules()) m->objectTearingDown(*o);
  }
  // Pass 2: onDestroy of every behaviour whose awake ran.
  for (SceneObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour* b = o->components_[i]->behaviour_;
      if (!b || b->tornDown_) continue;
      lists_[ListStart].remove(*b);
      // A behaviour that never woke gets no onDestroy.
      if (b->awoken_) {
        guardCall("onDestroy", b, [&] { b->onDestroy(); });
        guardCall("engineDestroy", b, [&] { b->engineDestroy(); });
      }
    }
  }
  // Children created by the hooks above go with their parent.
  std::vector<SceneObject*> all;
  collect(root, all);
  for (SceneObject* o : all) {
    for (auto& c : o->components_) {
      c->tornDown_ = true;
      c->pending_ = true;
      emptyRefs(*c);
    }
    o->tornDown_ = true;
    o->pending_ = true;
    emptyRefs(*o);
    // moved_ holds plain pointers, so the entry must go before the memory does.
    if (o->transform_->movedListed_) {
      o->transform_->movedListed_ = false;
      std::erase(moved_, o->transform_);
    }
  }
  // Only the root leaves its parent and enters the graveyard; descendants stay attached beneath
  // it.
  root.transform_->detach();
  release(&root);
}

void ObjectWorld::teardownComponent(Component& c) {
  if (c.tornDown_) return;
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (b) {
    if (b->live_) stopBeingLive(*b);
    Engine::current().routines().stopAllOn(*b);
    lists_[ListStart].remove(*b);
    if (b->awoken_) {
      guardCall("onDestroy", b, [&] { b->onDestroy(); });
      guardCall("engineDestroy", b, [&] { b->engineDestroy(); });
    }
  }
  c.tornDown_ = true;
  emptyRefs(c);
  SceneObject& o = c.object();
  // The component stays in its owner's vector until the sweep, so loops indexing that vector are
  // not shifted. One entry per owner is enough, as a sweep removes all its torn-down components.
  if (std::find(sweepList_.begin(), sweepList_.end(), &o) == sweepList_.end()) sweepList_.push_back(&o);
}

void ObjectWorld::takeMoved(std::vector<Transform*>& out) {
  out.clear();
  // Clearing the flags lets the next movement list these transforms again.
  out.swap(moved_);
  for (Transform* t : out) t->movedListed_ = false;
}

void ObjectWorld::release(SceneObject* root) {
  graveyard_.push_back(root);
  // Components of a released object are freed with it.
  std::erase(sweepList_, root);
}

void ObjectWorld::sweepComponents(SceneObject& o) {
  std::erase_if(o.components_, [](const std::unique_ptr<Component>& c) { return c->tornDown_; });
}

void ObjectWorld::flushGraveyard() {
  // Repeats because destructors may queue more work, and swapping to locals keeps those additions
  // out of the running loops. Sweeping precedes deleting: the sweep list may still name torn-down
  // descendants, whose tornDown_ must be readable.
  while (!graveyard_.empty() || !sweepList_.empty()) {
    std::vector<SceneObject*> sweep;
    sweep.swap(sweepList_);
    for (SceneObject* o : sweep)
      if (!o->tornDown_) sweepComponents(*o);
    std::vector<SceneObject*> dead;
    dead.swap(graveyard_);
    for (SceneObject* o : dead) {
      delete o;
    }
  }
}

// Takes its own copy of the list, so hooks that change the caller's roots do not affect the loop.
// A root already torn down by an earlier one's hook returns early from teardown.
void ObjectWorld::teardownRoots(std::vector<SceneObject*> roots) {
  for (SceneObject* r : roots) {
    markPending(*r);
    teardown(*r);
  }
}

}  // namespace engine::detail
