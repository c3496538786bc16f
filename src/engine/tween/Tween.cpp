/*
 * Creates tweens and sequences and lets callers adjust, control and query them, while their state
 * stays in Core records reached through TweenSystem. A handle is just a slot and a generation,
 * which find looks up anew on each call, so with no live tween behind it setters and controls do
 * nothing and queries answer false or 0. makeTyped and makeTransform fill a fresh Core for the
 * value and transform tweens; sequence and delayedCall fill their own. Options guarded by settable
 * must be set before the tween starts. The functions that take an id, a target or an object select
 * their tweens through each.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

using detail::Core;
using detail::Kind;
using detail::TweenSystem;

namespace {
// Result of one lookup, meant for use within the current call. sys can be set while core is null,
// so test the whole object rather than sys.
struct Found {
  TweenSystem* sys = nullptr;
  Core* core = nullptr;
  std::uint32_t slot = 0;
  explicit operator bool() const { return core != nullptr; }
};

// A missing engine, a missing module and a stale generation all end in a null core, so callers
// need only one test. Creating functions go through detail::system instead, passing the name of
// the call.
Found find(const Tween& t) {
  Found f;
  Engine* e = Engine::currentOrNull();
  if (!e) return f;
  f.sys = e->findModule<TweenSystem>();
  if (!f.sys) return f;
  f.slot = detail_access::slot(t);
  f.core = f.sys->get(f.slot, detail_access::gen(t));
  return f;
}

// Options set after a tween started no longer change its course.
bool settable(const Found& f, const char* what) {
  // A dead handle is refused silently; only a started tween is reported.
  if (!f) return false;
  if (f.core->started) {
    log::warning(std::string("tween ") + what + " ignored: the tween has started");
    return false;
  }
  return true;
}

// Reads the generation back from the slot, so it must run while the slot still holds the tween
// just created.
Tween handle(TweenSystem& sys, std::uint32_t slot) { return detail_access::make(slot, sys.at(slot).generation); }

// Records the component in three forms for different uses: a Ref to the component, its address as
// the key that killTarget compares, and its owning object, which killAllOn compares. A null target
// leaves all of them untouched, as for tweens made by value and number.
void setTarget(Core& c, const Component* target) {
  if (!target) return;
  c.targetRef = Ref<Component>(const_cast<Component&>(*target));
  c.hasTargetRef = true;
  c.targetKey = target;
  c.targetObject = &target->object();
}

// Common path for tweens that work through a getter and setter. dims is the number of doubles read
// from end, so it must match both the array passed in and the value type. The array is copied into
// the Core and may live on the caller's stack. Without a tween system the result is an empty
// handle, on which further chained calls do nothing.
template <class T>
Tween makeTyped(Kind kind, int dims, detail::Get<T> g, detail::Set<T> s, const double* end, float d,
                const Component* target, const char* caller) {
  TweenSystem* sys = detail::system(caller);
  if (!sys) return {};
  std::uint32_t slot = sys->create(kind, false);
  Core& c = sys->at(slot);
  c.dims = static_cast<std::uint8_t>(dims);
  c.getter = std::move(g);
  c.setter = std::move(s);
  std::copy(end, end + dims, c.end);
  c.duration = d;
  setTarget(c, target);
  sys->noteBound(c.targetObject);
  return handle(*sys, slot);
}

// Common path for transform tweens, which carry no getter or setter. An axis of -1 animates all
// three components; 0, 1 or 2 picks x, y or z, and the tween then has a single dimension.
Tween makeTransform(Kind kind, Transform& t, int axis, Vector3 end, float d, const char* caller) {
  TweenSystem* sys = detail::system(caller);
  if (!sys) return {};
  std::uint32_t slot = sys->create(kind, false);
  Core& c = sys->at(slot);
  c.axis = static_cast<std::int8_t>(axis);
  c.dims = axis < 0 ? 3 : 1;
  if (axis < 0) {
    c.end[0] = end.x;
    c.end[1] = end.y;
    c.end[2] = end.z;
  } else {
    // The chosen component always goes to index 0, whatever the axis: moveY to 5 passes {0, 5, 0}
    // with axis 1 and stores end[0] = 5.
    c.end[0] = axis == 0 ? end.x : (axis == 1 ? end.y : end.z);
  }
  c.duration = d;
  setTarget(c, &t);
  sys->noteBound(c.targetObject);
  return handle(*sys, slot);
}
}  // namespace

void init(const Settings& settings) {
  if (TweenSystem* sys = detail::system("init")) sys->configure(settings);
}

// ---- handle ----------------------------------------------------------------------------------

bool Tween::active() const { return static_cast<bool>(find(*this)); }
// A completed tween is not playing even if its playing flag is still set.
bool Tween::isPlaying() const {
  Found f = find(*this);
  return f && f.core->playing && !f.core->completed;
}
// True only while the completed tween is still alive; once it has been killed the lookup fails and
// this gives false.
bool Tween::isComplete() const {
  Found f = find(*this);
  return f && f.core->completed;
}
float Tween::duration() const {
  Found f = find(*this);
  return f ? static_cast<float>(f.core->duration) : 0.f;
}
int Tween::completedLoops() const {
  Found f = find(*this);
  return f ? f.core->passesDone : 0;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
  if (Found f = find(*this)) {
    // Default is replaced by the system's ease at this moment, so the Core holds the configured
    // choice, whereas evaluate itself would treat Default as OutQuad. There is no started check
    // here, so the ease can also be set on a running tween.
    f.core->ease = ease == Ease::Default ? f.sys->defaultEase() : ease;
    f.core->easeA = overshootOrAmplitude;
    f.core->easeP = period;
  }
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  Found f = find(*this);
  if (settable(f, "setDelay")) {
    // Negative delays become 0, and so does NaN, because the comparison inside max fails and the
    // first argument is kept.
    f.core->delay = std::max(0.f, seconds);
  }
  return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
  Found f = find(*this);
  if (settable(f, "setLoops")) {
    // -1 passes through as it is; 0 and anything below -1 become 1, so later code sees either -1
    // or a positive count.
    if (loops == 0 || loops < -1) {
      log::warning("tween loops " + std::to_string(loops) + " read as 1");
      loops = 1;
    }
    // Sequences have no end value of their own to add up from pass to pass, so the type is changed
    // before it is stored.
    if (type == LoopType::Incremental && f.core->kind == Kind::Sequence) {
      log::warning("incremental loops of a sequence play as restarts");
      type = LoopType::Restart;
    }
    if (f.core->kind == Kind::Sequence) {
      // Children already placed keep their slots; the sequence repeats as a whole.
    }
    f.core->loops = loops;
    f.core->loopType = type;
  }
  return *this;
}
Tween& Tween::setRelative(bool on) {
  Found f = find(*this);
  if (settable(f, "setRelative")) f.core->relative = on;
  return *this;
}
Tween& Tween::setSpeedBased(bool on) {
  Found f = find(*this);
  if (settable(f, "setSpeedBased")) {
    // Inside a sequence the flag is left as it was, whichever value was asked for, because the
    // child has already been placed by its duration.
    if (f.core->parent != detail::NoSlot) {
      log::warning("speed-based tweens inside a sequence use the speed as their duration");
      return *this;
    }
    f.core->speedBased = on;
  }
  return *this;
}
Tween& Tween::setUnscaled(bool on) {
  // Like setAutoKill and setId, this works on a started tween as well.
  if (Found f = find(*this)) f.core->unscaled = on;
  return *this;
}
Tween& Tween::setAutoKill(bool on) {
  if (Found f = find(*this)) f.core->autoKill = on;
  return *this;
}
Tween& Tween::setId(TweenId id) {
  if (Found f = find(*this)) f.core->id = std::move(id);
  return *this;
}
Tween& Tween::setTarget(const void* target) {
  // Changes only the key used by killTarget and isTweeningTarget. The component and object
  // recorded at creation stay, so killAllOn still finds the tween by its original object.
  if (Found f = find(*this)) f.core->targetKey = target;
  return *this;
}
Tween& Tween::setLink(SceneObject& object, Link behaviour) {
  if (Found f = find(*this)) {
    // An object already torn down cannot be linked any more, so the tween is killed at once,
    // without completing it.
    if (object.isTornDown()) {
      log::warning("tween linked to a destroyed object: killed");
      f.sys->kill(f.slot, false);
      return *this;
    }
    // The old link is released before the new one is noted, so that each noteBound for a link is
    // matched by one noteUnbound when links are replaced.
    if (f.core->linked) f.sys->noteUnbound(f.core->linkObject);
    f.core->linked = true;
    f.core->link = behaviour;
    f.core->linkRef = Ref<SceneObject>(object);
    f.core->linkObject = &object;
    f.sys->noteBound(&object);
  }
  return *this;
}

namespace {
// Shared by the from overloads: checks that the tween has not started, marks the start value as
// given and lets fill write it. Components must go in the same order as the end values, x y z or r
// g b a. Nothing is converted between kinds, so use the overload that fits the tween: from(float)
// writes index 0 only.
template <class F>
Tween& setFrom(Tween& t, F&& fill) {
  Found f = find(t);
  if (settable(f, "from")) {
    f.core->hasFrom = true;
    fill(f.core->fromValue);
  }
  return t;
}
}  // namespace
Tween& Tween::from(float v) {
  return setFrom(*this, [&](double* o) { o[0] = v; });
}
Tween& Tween::from(double v) {
  return setFrom(*this, [&](double* o) { o[0] = v; });
}
Tween& Tween::from(int v) {
  return setFrom(*this, [&](double* o) { o[0] = v; });
}
Tween& Tween::from(Vector2 v) {
  return setFrom(*this, [&](double* o) { o[0] = v.x, o[1] = v.y; });
}
Tween& Tween::from(Vector3 v) {
  return setFrom(*this, [&](double* o) { o[0] = v.x, o[1] = v.y, o[2] = v.z; });
}
Tween& Tween::from(Color v) {
  return setFrom(*this, [&](double* o) { o[0] = v.r, o[1] = v.g, o[2] = v.b, o[3] = v.a; });
}

// Each event holds one function, so a second call replaces the first, and an empty function clears
// it. The same goes for the other callback setters.
Tween& Tween::onStart(std::function<void()> fn) {
  if (Found f = find(*this)) f.core->onStart = std::move(fn);
  return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
  if (Found f = find(*this)) f.core->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
  if (Found f = find(*this)) f.core->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (Found f = find(*this)) f.core->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::onKill(std::function<void()> fn) {
  if (Found f = find(*this)) f.core->onKill = std::move(fn);
  return *this;
}

void Tween::play() {
  // Only the slot is passed on, here and in the controls below; find has just checked the
  // generation, so the slot still belongs to this handle.
  if (Found f = find(*this)) f.sys->play(f.slot);
}
void Tween::pause() {
  if (Found f = find(*this)) f.sys->pause(f.slot);
}
void Tween::restart() {
  if (Found f = find(*this)) f.sys->restart(f.slot);
}
void Tween::rewind() {
  if (Found f = find(*this)) f.sys->rewind(f.slot);
}
void Tween::complete() {
  if (Found f = find(*this)) f.sys->complete(f.slot);
}
void Tween::kill(bool complete) {
  if (Found f = find(*this)) f.sys->kill(f.slot, complete);
}

// ---- sequences -------------------------------------------------------------------------------

Sequence sequence() {
  TweenSystem* sys = detail::system("sequence");
  if (!sys) return {};
  std::uint32_t slot = sys->create(Kind::Sequence, true);
  Core& c = sys->at(slot);
  // Linear keeps the sequence's own time even; the children bring their own eases, which would
  // otherwise be warped by a second curve.
  c.ease = Ease::Linear;
  return detail_access::makeSeq(slot, c.generation);
}

namespace {
// Looks up both handles and decides whether the child may be added. A dead sequence is refused
// silently, a dead child with a warning. fs and ft are filled in either case, but are fit for use
// only when this returns true.
bool seqAndChild(const Sequence& s, const Tween& t, Found& fs, Found& ft) {
  fs = find(s);
  ft = find(t);
  if (!fs) return false;
  if (!ft) {
    log::warning("sequence: the tween to add is dead");
    return false;
  }
  // Both handles are known to be live here, so equal slots mean the same tween.
  if (ft.slot == fs.slot) {
    log::warning("a sequence cannot contain itself");
    return false;
  }
  return true;
}
}  // namespace

Sequence& Sequence::append(Tween t) {
  Found fs, ft;
  // The child starts where the sequence currently ends: with a duration of 2 it is placed at 2,
  // and after appendInterval(1) the next one at 3.
  if (seqAndChild(*this, t, fs, ft)) fs.sys->seqInsert(fs.slot, fs.core->duration, ft.slot, true);
  return *this;
}
Sequence& Sequence::join(Tween t) {
  Found fs, ft;
  // Uses the recorded start of the last appended tween instead of the end, so the two run side by
  // side. appendInterval does not move that mark, so a join after an interval still lines up with
  // the earlier tween.
  if (seqAndChild(*this, t, fs, ft)) fs.sys->seqInsert(fs.slot, fs.core->lastAppendAt, ft.slot, false);
  return *this;
}
Sequence& Sequence::insert(float at, Tween t) {
  Found fs, ft;
  if (seqAndChild(*this, t, fs, ft)) fs.sys->seqInsert(fs.slot, at, ft.slot, true);
  return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
  Found f = find(*this);
  // A gap is nothing but extra duration; no child is created for it. Negative gaps count as 0, so
  // the sequence cannot get shorter.
  if (settable(f, "appendInterval")) f.core->duration += std::max(0.f, seconds);
  return *this;
}
Sequence& Sequence::prependInterval(float seconds) {
  // Time in front cannot be added by raising the duration alone, as what is already placed has to
  // move too; that is left to seqShift.
  if (Found f = find(*this)) f.sys->seqShift(f.slot, std::max(0.f, seconds));
  return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
  // Placed at the current end, so it follows everything appended so far; the duration is read now
  // and later appends do not move the callback.
  if (Found f = find(*this)) f.sys->seqCallback(f.slot, f.core->duration, std::move(fn));
  return *this;
}
Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
  if (Found f = find(*this)) f.sys->seqCallback(f.slot, at, std::move(fn));
  return *this;
}

// ---- kinds -----------------------------------------------------------------------------------

namespace detail {
// This and the makers below widen the end value to doubles, one per component, so that every kind
// shares the same Core storage. The array length, the dims argument and the Kind must agree.
Tween makeFloat(std::function<float()> g, std::function<void(float)> s, float end, float d, const Component* target) {
  double e[1] = {end};
  return makeTyped<float>(Kind::Float, 1, std::move(g), std::move(s), e, d, target, "to");
}
Tween makeInt(std::function<int()> g, std::function<void(int)> s, int end, float d, const Component* target) {
  double e[1] = {static_cast<double>(end)};
  return makeTyped<int>(Kind::Int, 1, std::move(g), std::move(s), e, d, target, "to");
}
Tween makeDouble(std::function<double()> g, std::function<void(double)> s, double end, float d,
                 const Component* target) {
  double e[1] = {end};
  return makeTyped<double>(Kind::Double, 1, std::move(g), std::move(s), e, d, target, "to");
}
Tween makeVector2(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d,
                  const Component* target) {
  double e[2] = {end.x, end.y};
  return makeTyped<Vector2>(Kind::Vector2, 2, std::move(g), std::move(s), e, d, target, "to");
}
Tween makeVector3(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d,
                  const Component* target) {
  double e[3] = {end.x, end.y, end.z};
  return makeTyped<Vector3>(Kind::Vector3, 3, std::move(g), std::move(s), e, d, target, "to");
}
Tween makeColor(std::function<Color()> g, std::function<void(Color)> s, Color end, float d, const Component* target) {
  double e[4] = {end.r, end.g, end.b, end.a};
  return makeTyped<Color>(Kind::Color, 4, std::move(g), std::move(s), e, d, target, "to");
}
}  // namespace detail

Tween value(int from, int to, std::function<void(int)> setter, float duration) {
  double e[1] = {static_cast<double>(to)};
  // There is no getter, so the start value cannot be read from anywhere and has to come from the
  // from call below.
  Tween t = makeTyped<int>(Kind::Int, 1, {}, std::move(setter), e, duration, nullptr, "value");
  // Runs before the caller receives the handle, so the tween cannot have started yet. On an empty
  // handle it does nothing.
  t.from(from);
  return t;
}
Tween number(double from, double to, std::function<void(double)> setter, float duration) {
  double e[1] = {to};
  Tween t = makeTyped<double>(Kind::Double, 1, {}, std::move(setter), e, duration, nullptr, "number");
  // As in value: without a getter, this supplies the start.
  t.from(from);
  return t;
}

Tween move(Transform& t, Vector3 end, float d) { return makeTransform(Kind::Position, t, -1, end, d, "move"); }
// The zeros for the other axes are placeholders; with an axis given, makeTransform reads only that
// component.
Tween moveX(Transform& t, float end, float d) { return makeTransform(Kind::Position, t, 0, {end, 0, 0}, d, "moveX"); }
Tween moveY(Transform& t, float end, float d) { return makeTransform(Kind::Position, t, 1, {0, end, 0}, d, "moveY"); }
Tween moveZ(Transform& t, float end, float d) { return makeTransform(Kind::Position, t, 2, {0, 0, end}, d, "moveZ"); }
Tween localMove(Transform& t, Vector3 end, float d) {
  return makeTransform(Kind::LocalPosition, t, -1, end, d, "localMove");
}
Tween localMoveX(Transform& t, float end, float d) {
  return makeTransform(Kind::LocalPosition, t, 0, {end, 0, 0}, d, "localMoveX");
}
Tween localMoveY(Transform& t, float end, float d) {
  return makeTransform(Kind::LocalPosition, t, 1, {0, end, 0}, d, "localMoveY");
}
Tween localMoveZ(Transform& t, float end, float d) {
  return makeTransform(Kind::LocalPosition, t, 2, {0, 0, end}, d, "localMoveZ");
}
Tween scale(Transform& t, Vector3 end, float d) { return makeTransform(Kind::Scale, t, -1, end, d, "scale"); }
// A single factor is spread over all three axes, and the tween keeps three dimensions, unlike
// scaleX and scaleY.
Tween scale(Transform& t, float end, float d) { return makeTransform(Kind::Scale, t, -1, {end, end, end}, d, "scale"); }
Tween scaleX(Transform& t, float end, float d) { return makeTransform(Kind::Scale, t, 0, {end, 0, 0}, d, "scaleX"); }
Tween scaleY(Transform& t, float end, float d) { return makeTransform(Kind::Scale, t, 1, {0, end, 0}, d, "scaleY"); }

namespace {
Tween makeRotate(Kind kind, Transform& t, Vector3 end, float d, RotateMode mode) {
  Tween tw = makeTransform(kind, t, -1, end, d, "rotate");
  // The mode is set after creation through a fresh lookup, which fails harmlessly if no tween
  // could be made.
  if (Found f = find(tw)) f.core->rotateMode = mode;
  return tw;
}
}  // namespace
Tween rotate(Transform& t, Vector3 end, float d, RotateMode mode) {
  return makeRotate(Kind::Rotation, t, end, d, mode);
}
Tween localRotate(Transform& t, Vector3 end, float d, RotateMode mode) {
  return makeRotate(Kind::LocalRotation, t, end, d, mode);
}

Tween shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // A shake has no destination, so the end value is left at zero and the motion comes from the
  // fields set below.
  Tween tw = makeTransform(Kind::Shake, t, -1, {}, duration, "shakeRotation");
  if (Found f = find(tw)) {
    f.core->shakeStrength = strength;
    // At least one vibration, and an angle of randomness from 0 to 180: a vibrato of 0 becomes 1,
    // and a randomness of 200 becomes 180.
    f.core->vibrato = std::max(1, vibrato);
    f.core->randomness = std::clamp(randomness, 0.f, 180.f);
    f.core->fadeOut = fadeOut;
    // Each shake takes its own seed from the system and keeps it in its Core.
    f.core->seed = f.sys->nextSeed();
    f.core->ease = Ease::Linear;
  }
  return tw;
}
Tween shakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  // Applies the same strength to all three axes; the Vector3 overload does the work.
  return shakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

// A tween without a value, whose duration is the waiting time; the delay field is not used. A
// negative wait counts as 0.
Tween delayedCall(float seconds, std::function<void()> fn) {
  TweenSystem* sys = detail::system("delayedCall");
  if (!sys) return {};
  std::uint32_t slot = sys->create(Kind::Empty, false);
  Core& c = sys->at(slot);
  c.duration = std::max(0.f, seconds);
  c.ease = Ease::Linear;
  // The call itself sits in the completion slot, so setting onComplete on the returned handle
  // replaces it.
  c.onComplete = std::move(fn);
  return handle(*sys, slot);
}

// ---- by id, target or object -----------------------------------------------------------------

namespace {
// Applies act to the tweens that match accepts, and hands back the result of forEachTop, or 0
// without a system. The inner function tells forEachTop whether it acted on the tween.
template <class Match, class Act>
int each(const char* caller, Match match, Act act) {
  TweenSystem* sys = detail::system(caller);
  if (!sys) return 0;
  return sys->forEachTop([&](std::uint32_t slot, Core& c) {
    if (!match(c)) return false;
    // c must not be read after this, since act may kill the tween it refers to.
    act(*sys, slot);
    return true;
  });
}
}  // namespace

int kill(const TweenId& id, bool complete) {
  // An empty id would match every tween whose id is also empty, so it selects nothing. The other
  // functions that take an id do the same.
  if (id.empty()) return 0;
  return each("kill", [&](const Core& c) { return c.id == id; },
              [&](TweenSystem& s, std::uint32_t slot) { s.kill(slot, complete); });
}
int killTarget(const void* target, bool complete) {
  // Null is turned away because a tween's key can itself be null, for instance after
  // setTarget(nullptr).
  if (!target) return 0;
  return each("killTarget", [&](const Core& c) { return c.targetKey == target; },
              [&](TweenSystem& s, std::uint32_t slot) { s.kill(slot, complete); });
}
int killAllOn(SceneObject& obj, bool complete) {
  // Compares the object of the component the tween was created for. Neither a link made by setLink
  // nor a key given to setTarget is looked at.
  return each("killAllOn", [&](const Core& c) { return c.targetObject == &obj; },
              [&](TweenSystem& s, std::uint32_t slot) { s.kill(slot, complete); });
}
int killAll(bool complete) {
  return each("killAll", [](const Core&) { return true; },
              [&](TweenSystem& s, std::uint32_t slot) { s.kill(slot, complete); });
}
int complete(const TweenId& id) {
  if (id.empty()) return 0;
  // Tweens already completed but still alive are skipped, so they are not completed twice.
  return each("complete", [&](const Core& c) { return c.id == id && !c.completed; },
              [](TweenSystem& s, std::uint32_t slot) { s.complete(slot); });
}
int pause(const TweenId& id) {
  if (id.empty()) return 0;
  return each("pause", [&](const Core& c) { return c.id == id; },
              [](TweenSystem& s, std::uint32_t slot) { s.pause(slot); });
}
int play(const TweenId& id) {
  if (id.empty()) return 0;
  return each("play", [&](const Core& c) { return c.id == id; },
              [](TweenSystem& s, std::uint32_t slot) { s.play(slot); });
}
bool isTweening(const TweenId& id) {
  if (id.empty()) return false;
  // The action is empty, as only the number of matches matters. A paused or completed tween with
  // this id does not count.
  return each("isTweening", [&](const Core& c) { return c.id == id && c.playing && !c.completed; },
              [](TweenSystem&, std::uint32_t) {}) > 0;
}
bool isTweeningTarget(const void* target) {
  return each("isTweeningTarget", [&](const Core& c) { return c.targetKey == target && c.playing && !c.completed; },
              [](TweenSystem&, std::uint32_t) {}) > 0;
}
int activeCount() {
  TweenSystem* sys = detail::system("activeCount");
  return sys ? sys->liveCount() : 0;
}

}  // namespace engine::tween
