/*
 * Runs tweens out of pooled slots: phase() walks the active list once a frame, and advanceTop()
 * passes the new elapsed time to goTo(), which starts the tween, finishes passes and runs
 * callbacks. Values reach their setter or transform through renderPass(), renderValue() and
 * apply(); a sequence renders its children, which are off the active list, by their local time.
 * User code may kill or rewind any tween, so after a callback the slot, generation and epoch are
 * checked again. While depth_ is above zero, killed slots wait in the graveyard and the active
 * list keeps its holes; tidy() clears both afterwards.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/TimeTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"

namespace engine::tween::detail {

namespace {
// Time sums end a pass once they are within this of its length, as scaled waits do.
constexpr double Eps = 1e-6;
// complete() jumps this far past the end, so every pass left plays out in the one call.
constexpr double FarEnd = 1e300;
// Handles never alias across engines or slot reuse: every allocation takes a fresh generation.
std::uint32_t generationCounter = 0;

// Each step can be undone (a right shift xor, or a product with an odd number), so different
// inputs never give the same output.
std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// In [-1, 1], a pure function of its inputs.
float hashUnit(std::uint32_t seed, std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = mix(seed ^ mix(a * 0x9e3779b9U + b * 0x85ebca6bU + 0x27d4eb2fU));
  // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^23 gives 0 up to just
  // under 2, so h = 0 maps to -1 and the largest h to just below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.f;
}

// These kinds are computed in float, so that end and change are rounded as the values handed to
// the setter are. Int and Double stay in double.
bool isFloatKind(Kind k) { return k != Kind::Int && k != Kind::Double; }

Vector3 vec3(const double* v) {
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}
void put(double* out, Vector3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
float axisOf(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
void setAxis(Vector3& v, int axis, float f) { (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = f; }
}  // namespace

// Returns null, after logging, when there is no engine or it has no tween module, so callers must
// test the result.
TweenSystem* system(const char* caller) {
  Engine* e = Engine::currentOrNull();
  TweenSystem* s = e ? e->findModule<TweenSystem>() : nullptr;
  if (!s) log::error(std::string("tween::") + caller + " needs a running engine");
  return s;
}

// The same config seed gives the same run of shake seeds. The pools start at the default Settings
// sizes and grow without a warning here.
TweenSystem::TweenSystem(const EngineConfig& config)
    : rng_(0x9e3779b97f4a7c15ULL ^ (static_cast<std::uint64_t>(config.seed.value_or(0x5eed)) * 0xbf58476d1ce4e5b9ULL)) {
  Settings s;
  grow(false, s.tweens, false);
  grow(true, s.sequences, false);
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::configure(const Settings& s) {
  // Ease::Default cannot be its own default, so it becomes OutQuad.
  defaultEase_ = s.defaultEase == Ease::Default ? Ease::OutQuad : s.defaultEase;
  // Only the difference is added: with a capacity of 200, asking for 300 adds 100 and asking for
  // 100 changes nothing.
  if (s.tweens > tweenCapacity_) grow(false, s.tweens - tweenCapacity_, false);
  if (s.sequences > sequenceCapacity_) grow(true, s.sequences - sequenceCapacity_, false);
}

std::uint32_t TweenSystem::nextSeed() {
  // xorshift64*: the shake noise has its own stream and leaves the game's random source alone.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  return static_cast<std::uint32_t>((rng_ * 0x2545f4914f6cdd1dULL) >> 32);
}

// Adds a block of slots to one of the two pools. Both share the numbering of slots_, and
// sequencePool tells release() which free list a slot returns to. Existing blocks never move, so a
// Core reference held across a callback survives growth.
void TweenSystem::grow(bool sequence, int by, bool warn) {
  by = std::max(by, 1);
  int& cap = sequence ? sequenceCapacity_ : tweenCapacity_;
  if (warn)
    log::warning(std::string("tween pool full: ") + (sequence ? "sequences" : "tweens") + " grow from " +
                 std::to_string(cap) + " to " + std::to_string(cap + by) + "; raise the capacity in tween::init");
  auto chunk = std::make_unique<Core[]>(static_cast<std::size_t>(by));
  auto& freeList = sequence ? freeSequences_ : freeTweens_;
  const std::size_t base = slots_.size();
  const std::size_t total = base + static_cast<std::size_t>(by);
  slots_.reserve(total);
  freeList.reserve(freeList.size() + static_cast<std::size_t>(by));
  // Twice the slot count, because entries of killed tweens stay as holes until tidy() while new
  // ones are appended.
  active_.reserve(total * 2);
  graveyard_.reserve(total);
  for (int i = 0; i < by; ++i) {
    Core& c = chunk[static_cast<std::size_t>(i)];
    c.sequencePool = sequence;
    if (sequence) {
      c.children.reserve(8);
      c.callbacks.reserve(4);
    }
    slots_.push_back(&c);
  }
  // Pushed from high to low because create() takes from the back, so the lowest new slot goes out
  // first.
  for (std::size_t i = total; i-- > base;) freeList.push_back(static_cast<std::uint32_t>(i));
  chunks_.push_back(std::move(chunk));
  cap += by;
}

std::uint32_t TweenSystem::create(Kind kind, bool sequence) {
  // Gives back killed slots first, so that the pool does not grow while some are waiting in the
  // graveyard. Inside a callback that has to wait.
  if (depth_ == 0) tidy();
  auto& freeList = sequence ? freeSequences_ : freeTweens_;
  // Passing the capacity as the growth doubles the pool; a capacity of 0 still grows by one.
  if (freeList.empty()) grow(sequence, sequence ? sequenceCapacity_ : tweenCapacity_, true);
  std::uint32_t slot = freeList.back();
  freeList.pop_back();
  Core& c = *slots_[slot];
  c.generation = ++generationCounter;
  // Generation 0 marks an empty handle in get(), so it is skipped when the counter wraps.
  if (c.generation == 0) c.generation = ++generationCounter;
  c.alive = true;
  c.kind = kind;
  c.createdFrame = Engine::current().frameCount();
  c.ease = defaultEase_;
  // The position in active_ is kept in the slot so that unlist() needs no search. tidy() must
  // update it when entries move.
  c.listPos = static_cast<std::uint32_t>(active_.size());
  active_.push_back(slot);
  ++live_;
  return slot;
}

// Turns a handle into its Core, or null when the handle is empty, the tween is dead, or the slot
// now serves another tween.
Core* TweenSystem::get(std::uint32_t slot, std::uint32_t generation) const {
  if (generation == 0 || slot >= slots_.size()) return nullptr;
  Core* c = slots_[slot];
  return c->alive && c->generation == generation ? c : nullptr;
}

// Leaves a hole instead of erasing, because phase() and objectTearingDown() may be walking active_
// by index. A second call does nothing.
void TweenSystem::unlist(Core& c) {
  if (c.listPos != NoSlot) {
    active_[c.listPos] = NoSlot;
    ++holes_;
    c.listPos = NoSlot;
  }
}

void TweenSystem::release(std::uint32_t slot) {
  Core& c = *slots_[slot];
  // Must come before the reset below, which wipes the objects this tween is counted under.
  if (c.linked) noteUnbound(c.linkObject);
  noteUnbound(c.targetObject);
  bool seq = c.sequencePool;
  // The two vectors are taken out, emptied and put back around the reset, so the next user of the
  // slot keeps their reserved memory.
  auto children = std::move(c.children);
  auto callbacks = std::move(c.callbacks);
  children.clear();
  callbacks.clear();
  c = Core{};
  c.sequencePool = seq;
  c.children = std::move(children);
  c.callbacks = std::move(callbacks);
  (seq ? freeSequences_ : freeTweens_).push_back(slot);
}

void TweenSystem::tidy() {
  if (depth_ != 0) return;
  // Memory of killed tweens is released only when no tween callback is running.
  for (std::size_t i = 0; i < graveyard_.size(); ++i) release(graveyard_[i]);
  graveyard_.clear();
  // Closes the holes while keeping creation order: 3, hole, 5 becomes 3, 5, and the listPos of
  // slot 5 goes from 2 to 1.
  if (holes_ > 0) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < active_.size(); ++r) {
      std::uint32_t slot = active_[r];
      if (slot == NoSlot) continue;
      slots_[slot]->listPos = static_cast<std::uint32_t>(w);
      active_[w++] = slot;
    }
    active_.resize(w);
    holes_ = 0;
  }
}

bool TweenSystem::targetAlive(const Core& c) const {
  // A tween made without a target reference counts as alive for as long as it exists.
  if (c.hasTargetRef && !c.targetRef) return false;
  return true;
}

// Tells whether the caller may go on after user code ran. It fails when the tween was killed, when
// its slot was given to a new tween, or when rewind() or complete() changed the epoch and so took
// over its progress.
bool TweenSystem::stillSame(std::uint32_t slot, std::uint32_t gen, std::uint32_t epoch) const {
  const Core& c = *slots_[slot];
  return c.alive && c.generation == gen && c.epoch == epoch;
}

bool TweenSystem::call(std::uint32_t slot, std::uint32_t gen, std::uint32_t epoch, const std::function<void()>& fn,
                       const char* what) {
  if (fn) {
    // The function lives inside the Core, so the raised depth keeps its memory from being released
    // if it kills its own tween.
    ++depth_;
    engine::detail::guardCall(what, slots_[slot]->targetRef.get(), [&] { fn(); });
    --depth_;
  }
  return stillSame(slot, gen, epoch);
}

// ---- frame -----------------------------------------------------------------------------------

void TweenSystem::phase(Phase p) {
  if (p != Phase::Tweens) return;
  Engine& e = Engine::current();
  const TimeState& t = e.timeState();
  const std::int64_t frame = t.frameCount;
  ++depth_;
  // One guard for the whole pass, as the update lists have: a setter that throws ends its own
  // tween's frame (the tween is killed), and the pass goes on with the next tween.
  e.world().enterCallback();
  passGuarded_ = true;
  // Fixed up front, so tweens that callbacks create during the pass are not visited by it.
  const std::size_t count = active_.size();
  std::size_t i = 0;
  while (i < count) {
    // The try block spans many tweens and is entered again only after a throw, with i already
    // moved past the tween that failed.
    try {
      for (; i < count; ++i) {
        std::uint32_t slot = active_[i];
        if (slot == NoSlot) continue;
        Core& c = *slots_[slot];
        // A tween made in this frame first advances in the next one, so it does not receive time
        // from before it existed.
        if (!c.alive || !c.playing || c.createdFrame >= frame) continue;
        advanceTop(slot, t.deltaTime, t.unscaledDeltaTime);
      }
    } catch (...) {
      // The entry is a hole if the tween was killed before the throw. For a sequence this is the
      // slot of the sequence, so one throwing child ends all of it; advanceTop() does the kill on
      // its next turn.
      if (std::uint32_t slot = active_[i]; slot != NoSlot) {
        slots_[slot]->failed = true;
        logSetterFailure(slots_[slot]->targetRef.get());
      }
      ++i;
    }
  }
  passGuarded_ = false;
  e.world().leaveCallback();
  --depth_;
  tidy();
}

// Must be called from inside a catch block, because it rethrows the current exception to read its
// text.
void TweenSystem::logSetterFailure(const Object* target) {
  std::string where = engine::detail::describe(target);
  std::string what = "an unknown exception";
  try {
    throw;
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  log::exception("tween setter" + (where.empty() ? std::string() : " of " + where) + " threw: " + what);
}

void TweenSystem::advanceTop(std::uint32_t slot, float scaledDt, float unscaledDt) {
  Core& c = *slots_[slot];
  if (!targetAlive(c) || c.failed) {
    kill(slot, false);
    return;
  }
  if (c.linked) {
    const SceneObject* o = c.linkRef.get();
    if (!o) {
      kill(slot, false);
      return;
    }
    // Elapsed time stays where it is, so the tween resumes from the same point once the object is
    // active again.
    if (c.link == Link::PauseWhileInactive && !o->activeInHierarchy()) return;
  }
  // Elapsed time counts the delay too; goTo() subtracts it.
  goTo(slot, c.elapsed + static_cast<double>(c.unscaled ? unscaledDt : scaledDt));
}

// Reads the start value and works out end and change, as late as possible so that earlier tweens
// on the same value have had their effect. It runs once per tween: rewind() leaves started set, so
// a restart reuses these numbers.
void TweenSystem::startCore(Core& c) {
  if (c.kind == Kind::Sequence || c.kind == Kind::Empty) return;
  // The end as the user gave it, copied because c.end is overwritten with the resolved end below.
  double given[4];
  std::copy(std::begin(c.end), std::end(c.end), given);
  double s[4] = {};
  Transform* tr = nullptr;
  // The cast relies on the order of Kind: everything from Position to Shake has a Transform as its
  // target.
  if (c.kind >= Kind::Position && c.kind <= Kind::Shake) tr = static_cast<Transform*>(c.targetRef.get());
  switch (c.kind) {
    case Kind::Float:
      if (auto* g = std::get_if<Get<float>>(&c.getter); g && *g) engine::detail::guardCall("tween getter", c.targetRef.get(), [&] { s[0] = (*g)(); });
      break;
    case Kind::Int:
      if (auto* g = std::get_if<Get<int>>(&c.getter); g && *g) engine::detail::guardCall("tween getter", c.targetRef.get(), [&] { s[0] = (*g)(); });
      break;
    case Kind::Double:
      if (auto* g = std::get_if<Get<double>>(&c.getter); g && *g) engine::detail::guardCall("tween getter", c.targetRef.get(), [&] { s[0] = (*g)(); });
      break;
    case Kind::Vector2:
      if (auto* g = std::get_if<Get<Vector2>>(&c.getter); g && *g)
        engine::detail::guardCall("tween getter", c.targetRef.get(), [&] {
          Vector2 v = (*g)();
          s[0] = v.x;
          s[1] = v.y;
        });
      break;
    case Kind::Vector3:
      if (auto* g = std::get_if<Get<Vector3>>(&c.getter); g && *g) engine::detail::guardCall("tween getter", c.targetRef.get(), [&] { put(s, (*g)()); });
      break;
    case Kind::Color:
      if (auto* g = std::get_if<Get<Color>>(&c.getter); g && *g)
        engine::detail::guardCall("tween getter", c.targetRef.get(), [&] {
          Color v = (*g)();
          s[0] = v.r;
          s[1] = v.g;
          s[2] = v.b;
          s[3] = v.a;
        });
      break;
    case Kind::Position:
    case Kind::LocalPosition:
    case Kind::Scale: {
      if (!tr) break;
      Vector3 v = c.kind == Kind::Position ? tr->position()
                  : c.kind == Kind::LocalPosition ? tr->localPosition() : tr->localScale();
      // A negative axis means all three components. A single-axis tween uses element 0 whichever
      // axis it drives.
      if (c.axis < 0)
        put(s, v);
      else
        s[0] = axisOf(v, c.axis);
      break;
    }
    case Kind::Rotation:
    case Kind::LocalRotation:
      if (!tr) break;
      c.q0 = c.kind == Kind::Rotation ? tr->rotation() : tr->localRotation();
      if (c.rotateMode == RotateMode::Fast || c.rotateMode == RotateMode::FastBeyond360) {
        put(s, c.q0.eulerAngles());
        // Read-back noise just under 360 is 0, so a full-angle turn does not add a lap.
        for (double& a : s)
          if (a > 360.0 - 1e-3) a -= 360.0;
      }
      break;
    case Kind::Shake:
      if (tr) c.q0 = tr->localRotation();
      break;
    default:
      break;
  }
  // An explicit start replaces the one just read, but q0 still holds the rotation the transform
  // really has.
  if (c.hasFrom) std::copy(std::begin(c.fromValue), std::end(c.fromValue), s);
  const bool axisAdd = (c.kind == Kind::Rotation || c.kind == Kind::LocalRotation) &&
                       (c.rotateMode == RotateMode::WorldAxisAdd || c.rotateMode == RotateMode::LocalAxisAdd);
  double mag2 = 0;
  for (int i = 0; i < c.dims; ++i) {
    double e = c.relative || axisAdd ? (isFloatKind(c.kind) ? static_cast<double>(float(s[i]) + float(given[i]))
                                                            : s[i] + given[i])
                                     : given[i];
    // The add modes tween an offset from zero, which apply() combines with q0, so the start angles
    // play no part.
    if (axisAdd) s[i] = 0, e = given[i];
    double ch;
    if (isFloatKind(c.kind)) {
      float fs = float(s[i]);
      float fe = float(e);
      float fc = fe - fs;
      // Takes the turn from deltaAngle instead of the plain difference. With a start of 350, an
      // end of 10 and a delta of 20, the end is stored as 370, so the angle does not run back
      // through 340 degrees.
      if ((c.kind == Kind::Rotation || c.kind == Kind::LocalRotation) && c.rotateMode == RotateMode::Fast &&
          !c.relative)
        fc = Mathf::deltaAngle(fs, fe), fe = fs + fc;
      ch = fc;
      e = fe;
    } else {
      ch = e - s[i];
    }
    c.start[i] = s[i];
    c.end[i] = e;
    c.change[i] = ch;
    mag2 += ch * ch;
  }
  // A shake has no distance to travel, so its duration is not treated as a speed.
  if (c.kind == Kind::Shake) return;
  if (c.speedBased) {
    // Until now duration held a speed; from here on it holds seconds. A change of (3, 4, 0) has
    // length 5, so a speed of 10 gives 0.5 s.
    double speed = c.duration;
    if (speed <= 0) {
      log::warning("speed-based tween with speed " + std::to_string(speed) + " ends at once");
      c.duration = 0;
    } else {
      c.duration = std::sqrt(mag2) / speed;
    }
  }
}

// Moves a tween to an absolute elapsed time. Each pass crossed on the way is rendered at its end
// before the rest is shown: with duration 1, three loops and 2.5 s of play, passes 0 and 1 finish
// and pass 2 is drawn at 0.5. Time only moves forward here; rewind() is the way back.
void TweenSystem::goTo(std::uint32_t slot, double elapsed) {
  Core& c = *slots_[slot];
  const std::uint32_t gen = c.generation;
  const std::uint32_t epoch = c.epoch;
  c.elapsed = elapsed;
  if (!c.started) {
    // The tolerance lets a delay end on the frame whose summed time falls a rounding error short.
    if (elapsed < static_cast<double>(c.delay) - engine::detail::timeTolerance(c.delay)) return;
    startCore(c);
    c.started = true;
    if (c.kind == Kind::Sequence) beginPass(slot, 0);
    if (!call(slot, gen, epoch, c.onStart, "tween onStart")) return;
  }
  const double play = std::max(0.0, c.elapsed - static_cast<double>(c.delay));
  const double d = c.duration;
  bool singleStep = false;
  for (;;) {
    // A negative loop count never has a last pass. Zero loops still plays one, since 0 + 1 >= 0.
    const bool last = c.loops >= 0 && c.passesDone + 1 >= c.loops;
    const double passEnd = (c.passesDone + 1) * d;
    if (play < passEnd - engine::detail::timeTolerance(c.delay + passEnd) || singleStep) break;
    renderPass(slot, c.passesDone, d);
    if (!stillSame(slot, gen, epoch)) return;
    ++c.passesDone;
    if (last) {
      // Set before the callbacks, so that they see a completed tween and calling complete() from
      // one of them does nothing.
      c.completed = true;
      c.playing = false;
      if (!call(slot, gen, epoch, c.onUpdate, "tween onUpdate")) return;
      if (!call(slot, gen, epoch, c.onStepComplete, "tween onStepComplete")) return;
      if (!call(slot, gen, epoch, c.onComplete, "tween onComplete")) return;
      // Comes after the three callbacks, so onKill is the last to run. With autoKill off the tween
      // stays alive and can be restarted.
      if (c.autoKill) kill(slot, false);
      return;
    }
    if (!call(slot, gen, epoch, c.onStepComplete, "tween onStepComplete")) return;
    beginPass(slot, c.passesDone);
    if (!stillSame(slot, gen, epoch)) return;
    // A pass of no length repeats once per frame, not forever; complete() plays them all.
    if (d <= Eps && play < FarEnd / 2) singleStep = true;
  }
  if (singleStep) return;
  renderPass(slot, c.passesDone, play - c.passesDone * d);
  if (!stillSame(slot, gen, epoch)) return;
  call(slot, gen, epoch, c.onUpdate, "tween onUpdate");
}

void TweenSystem::beginPass(std::uint32_t slot, int pass) {
  Core& c = *slots_[slot];
  if (c.kind != Kind::Sequence) return;
  // The sequence's callbacks fire again in each pass.
  c.nextCallback = 0;
  // A yoyo pass starts where the last one stopped, so the children are already in place.
  if (pass == 0 || c.loopType == LoopType::Yoyo) return;
  // Restart: started children go back to their start, latest first, so the earliest wins.
  for (std::size_t i = c.children.size(); i-- > 0;) {
    Child& ch = c.children[i];
    if (!ch.reached) continue;
    renderChild(c, ch, 0);
    ch.lastLocal = 0;
  }
}

void TweenSystem::renderPass(std::uint32_t slot, int pass, double x) {
  Core& c = *slots_[slot];
  if (c.kind == Kind::Sequence)
    renderSeq(slot, pass, x);
  else
    renderValue(c, pass, x);
}

// Renders the children at one position of the sequence, then runs the callbacks that position has
// reached. Returns false as soon as user code has killed or rewound the sequence, and the caller
// must then leave it alone.
bool TweenSystem::renderSeq(std::uint32_t slot, int pass, double x) {
  Core& c = *slots_[slot];
  const std::uint32_t gen = c.generation;
  const std::uint32_t epoch = c.epoch;
  const double d = c.duration;
  const bool backward = c.loopType == LoopType::Yoyo && (pass % 2) == 1;
  // An odd yoyo pass runs from the end: with a length of 2, x = 0.3 is position 1.7.
  const double pos = backward ? d - x : x;
  const std::size_t n = c.children.size();
  for (std::size_t k = 0; k < n; ++k) {
    Child& ch = c.children[backward ? n - 1 - k : k];
    Core& cc = *slots_[ch.slot];
    if (!ch.reached) {
      // A child starts only while moving forward. Pass 0 is always forward and plays to the end,
      // so later backward passes find the children started.
      if (backward || pos < ch.at - Eps) continue;
      ch.reached = true;
      // The start value is read when the child is reached, so an appended tween continues from
      // where the one before it left the value.
      startCore(cc);
      cc.started = true;
      ch.length = static_cast<double>(cc.delay) + cc.duration * std::max(cc.loops, 1);
      if (!call(slot, gen, epoch, cc.onStart, "tween onStart")) return false;
    }
    double local = std::clamp(pos - ch.at, 0.0, ch.length);
    // A child whose time has not moved is not written again. Without this a finished child would
    // keep overwriting a later one that drives the same value.
    if (local == ch.lastLocal) continue;
    // True only on the step that crosses the end going forward. For a length of 1, going from 0.9
    // to 1 fires onComplete once; a backward pass lowers the local time and does not.
    const bool finishing = local >= ch.length - Eps && ch.lastLocal < ch.length - Eps;
    ch.lastLocal = local;
    renderChild(c, ch, local);
    if (!stillSame(slot, gen, epoch)) return false;
    if (!call(slot, gen, epoch, cc.onUpdate, "tween onUpdate")) return false;
    if (finishing && !call(slot, gen, epoch, cc.onComplete, "tween onComplete")) return false;
  }
  // Callbacks are sorted by time, and nextCallback counts how many this pass has fired; a backward
  // pass counts from the far end. They run after all children have moved, even those that lie
  // later than the callback.
  const std::uint32_t m = static_cast<std::uint32_t>(c.callbacks.size());
  while (c.nextCallback < m) {
    const SeqCallback& cb = c.callbacks[backward ? m - 1 - c.nextCallback : c.nextCallback];
    if (backward ? cb.at < pos - Eps : cb.at > pos + Eps) break;
    // Counted before the call, so a callback that leads back into this sequence does not run
    // again. The reference cb stays valid because seqCallback() refuses additions once the
    // sequence has started.
    ++c.nextCallback;
    if (!call(slot, gen, epoch, cb.fn, "sequence callback")) return false;
  }
  return true;
}

// Turns a child's local time into a pass and a time within it. With delay 0.5, duration 1 and two
// loops, local 2 is pass 1 at 0.5. Local 2.5 would be pass 2, so it is held at the end of pass 1.
void TweenSystem::renderChild(Core& seq, Child& ch, double local) {
  (void)seq;
  Core& cc = *slots_[ch.slot];
  if (!targetAlive(cc)) return;
  const double play = std::max(0.0, local - static_cast<double>(cc.delay));
  const double d = cc.duration;
  const int loops = std::max(cc.loops, 1);
  // A child of no length goes straight to the end of its last pass, which also avoids dividing by
  // zero.
  int pass = d > 0 ? static_cast<int>(std::floor((play + Eps) / d)) : loops;
  double x;
  if (pass >= loops) {
    pass = loops - 1;
    x = d;
  } else {
    x = play - pass * d;
  }
  cc.passesDone = pass;
  renderValue(cc, pass, x);
}

void TweenSystem::renderValue(Core& c, int pass, double x) {
  if (c.kind == Kind::Empty) return;
  if (!targetAlive(c)) return;
  const double d = c.duration;
  // A zero duration counts as at the end, so x / d is never computed with d = 0.
  const bool atEnd = x >= d - Eps;
  float t = atEnd ? 1.f : static_cast<float>(x / d);
  const bool reversed = c.loopType == LoopType::Yoyo && (pass % 2) == 1;
  // Time is mirrored before the ease, so a backward pass retraces the same curve.
  float u = reversed ? 1.f - t : t;
  const bool incremental = c.loopType == LoopType::Incremental;
  double v[4];
  if (c.kind == Kind::Shake) {
    // A path through random points, fading towards the start, ending on it.
    const int segments = std::max(2, static_cast<int>(std::lround(c.vibrato * d)));
    // With vibrato 10 and 0.5 s there are 5 segments. An eased progress of 0.5 gives s = 2.5,
    // which is halfway between points 2 and 3.
    const float e = evaluate(c.ease, u, c.easeA, c.easeP);
    const float s = e * static_cast<float>(segments);
    const int i = std::min(static_cast<int>(std::floor(s)), segments);
    const float f = s - static_cast<float>(i);
    // The offset depends only on the seed, the point and the axis, so every frame finds the same
    // path and neighbouring segments meet. Both end points are zero, signs alternate from point to
    // point, and with fadeOut point 1 of 5 has at most 0.8 of the strength.
    auto point = [&](int k, int axis) -> float {
      if (k <= 0 || k >= segments) return 0.f;
      float amp = c.fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(segments) : 1.f;
      float side = (k % 2) ? 1.f : -1.f;
      float wobble = hashUnit(c.seed, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(axis)) *
                     (c.randomness * Mathf::deg2Rad);
      return side * amp * std::cos(wobble) * axisOf(c.shakeStrength, axis);
    };
    for (int a = 0; a < 3; ++a) v[a] = point(i, a) + (point(i + 1, a) - point(i, a)) * f;
    apply(c, v);
    return;
  }
  // The ends are copied, not computed, so the value lands exactly on them whatever the ease
  // returns. Incremental is left out because its ends move with each pass.
  if (u == 1.f && !incremental) {
    std::copy(std::begin(c.end), std::end(c.end), v);
  } else if (u == 0.f && !incremental) {
    std::copy(std::begin(c.start), std::end(c.start), v);
  } else {
    const float e = evaluate(c.ease, u, c.easeA, c.easeP);
    // Each finished pass adds one whole change: start 0, change 10, pass 2 and ease 0.5 give 25.
    const int base = incremental ? pass : 0;
    for (int i = 0; i < c.dims; ++i) {
      if (isFloatKind(c.kind)) {
        float fs = float(c.start[i]) + float(c.change[i]) * static_cast<float>(base);
        v[i] = fs + float(c.change[i]) * e;
      } else {
        v[i] = c.start[i] + c.change[i] * base + c.change[i] * static_cast<double>(e);
      }
    }
  }
  apply(c, v);
}

// During phase() a throwing setter is left to the try block there, which saves a guard on each
// write. Calls from outside the pass, such as rewind(), get their own guard.
template <class F>
bool TweenSystem::callSetter(Core& c, F&& f) {
  if (passGuarded_) {
    f();
    return true;
  }
  return engine::detail::guardCall("tween setter", c.targetRef.get(), [&] { f(); });
}

bool TweenSystem::apply(Core& c, const double* v) {
  bool ok = true;
  switch (c.kind) {
    case Kind::Float:
      if (auto* s = std::get_if<Set<float>>(&c.setter); s && *s)
        ok = callSetter(c, [&] { (*s)(static_cast<float>(v[0])); });
      break;
    case Kind::Int:
      // In the default rounding mode halves go to the even number, so 2.5 becomes 2 and 3.5
      // becomes 4.
      if (auto* s = std::get_if<Set<int>>(&c.setter); s && *s)
        ok = callSetter(c, [&] { (*s)(static_cast<int>(std::nearbyint(v[0]))); });
      break;
    case Kind::Double:
      if (auto* s = std::get_if<Set<double>>(&c.setter); s && *s)
        ok = callSetter(c, [&] { (*s)(v[0]); });
      break;
    case Kind::Vector2:
      if (auto* s = std::get_if<Set<Vector2>>(&c.setter); s && *s)
        ok = callSetter(c, [&] { (*s)(Vector2{static_cast<float>(v[0]), static_cast<float>(v[1])}); });
      break;
    case Kind::Vector3:
      if (auto* s = std::get_if<Set<Vector3>>(&c.setter); s && *s)
        ok = callSetter(c, [&] { (*s)(vec3(v)); });
      break;
    case Kind::Color:
      if (auto* s = std::get_if<Set<Color>>(&c.setter); s && *s)
        ok = callSetter(c, [&] {
          (*s)(Color{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                     static_cast<float>(v[3])});
        });
      break;
    case Kind::Position:
    case Kind::LocalPosition:
    case Kind::Scale: {
      auto* tr = static_cast<Transform*>(c.targetRef.get());
      if (!tr) return false;
      Vector3 cur;
      // A single-axis tween reads the other two components afresh on each write, so moveX and
      // moveY can run on one transform together.
      if (c.axis < 0) {
        cur = vec3(v);
      } else {
        cur = c.kind == Kind::Position ? tr->position()
              : c.kind == Kind::LocalPosition ? tr->localPosition() : tr->localScale();
        setAxis(cur, c.axis, static_cast<float>(v[0]));
      }
      if (c.kind == Kind::Position)
        tr->setPosition(cur);
      else if (c.kind == Kind::LocalPosition)
        tr->setLocalPosition(cur);
      else
        tr->setLocalScale(cur);
      break;
    }
    case Kind::Rotation:
    case Kind::LocalRotation: {
      auto* tr = static_cast<Transform*>(c.targetRef.get());
      if (!tr) return false;
      const bool world = c.kind == Kind::Rotation;
      Quaternion q;
      // The side of the product decides the axes: an offset to the left of q0 turns about the
      // outer axes, one to the right about the object's own.
      switch (c.rotateMode) {
        case RotateMode::WorldAxisAdd:
          q = Quaternion::euler(vec3(v)) * c.q0;
          break;
        case RotateMode::LocalAxisAdd:
          q = c.q0 * Quaternion::euler(vec3(v));
          break;
        default:
          q = Quaternion::euler(vec3(v));
          break;
      }
      if (world)
        tr->setRotation(q);
      else
        tr->setLocalRotation(q);
      break;
    }
    case Kind::Shake: {
      auto* tr = static_cast<Transform*>(c.targetRef.get());
      if (!tr) return false;
      // Built from q0 and not from the current rotation, so offsets do not add up and a zero
      // offset restores the start.
      tr->setLocalRotation(c.q0 * Quaternion::euler(vec3(v)));
      break;
    }
    default:
      break;
  }
  // A top-level tween with this flag is killed by advanceTop() on its next turn.
  if (!ok) c.failed = true;
  return ok;
}

// ---- controls --------------------------------------------------------------------------------

bool TweenSystem::refuseNested(const Core& c, const char* what) const {
  // A child has no clock of its own, so controls apply to its sequence only. A true result means
  // the caller must stop; parent stays set until the slot is released.
  if (c.parent == NoSlot) return false;
  log::warning(std::string("tween ") + what + " ignored: the tween belongs to a sequence");
  return true;
}

void TweenSystem::play(std::uint32_t slot) {
  Core& c = *slots_[slot];
  // A completed tween has no time left to play; rewind() or restart() clears that state first.
  if (!refuseNested(c, "play") && !c.completed) c.playing = true;
}

void TweenSystem::pause(std::uint32_t slot) {
  Core& c = *slots_[slot];
  if (!refuseNested(c, "pause")) c.playing = false;
}

// Writes the start value back and clears the progress. The stored start, end and duration are
// kept, and onStart does not run a second time.
void TweenSystem::rewind(std::uint32_t slot) {
  Core& c = *slots_[slot];
  if (refuseNested(c, "rewind")) return;
  // If a callback of this tween made the call, the goTo() around it sees the new epoch and stops
  // instead of writing over the rewound state.
  ++c.epoch;
  // A tween that has not started has written nothing, so there is nothing to restore.
  if (c.started) {
    if (c.kind == Kind::Sequence) {
      // Latest child first, so that where several drive one value the earliest start is written
      // last and stays.
      for (std::size_t i = c.children.size(); i-- > 0;) {
        Child& ch = c.children[i];
        if (ch.reached) renderChild(c, ch, 0), ch.lastLocal = 0;
      }
    } else {
      renderValue(c, 0, 0);
    }
  }
  c.elapsed = 0;
  c.passesDone = 0;
  c.completed = false;
  c.nextCallback = 0;
  c.playing = false;
}

void TweenSystem::restart(std::uint32_t slot) {
  Core& c = *slots_[slot];
  if (refuseNested(c, "restart")) return;
  rewind(slot);
  c.playing = true;
}

void TweenSystem::complete(std::uint32_t slot) {
  Core& c = *slots_[slot];
  if (refuseNested(c, "complete") || c.completed) return;
  ++depth_;
  // Raised before goTo() takes its copy, so this run goes on while an outer one that led here
  // stops.
  ++c.epoch;
  // An endless tween finishes the pass it is in; without a limit the loop in goTo() would not end.
  if (c.loops < 0) c.loops = c.passesDone + 1;
  // Far past the end: start values are read first when the tween had not started.
  goTo(slot, static_cast<double>(c.delay) + FarEnd);
  --depth_;
  tidy();
}

// Marks the tween and its children dead and queues their slots; the memory goes back to the pool
// in tidy(). Killing a dead tween does nothing, and a child can only die with its sequence.
void TweenSystem::kill(std::uint32_t slot, bool withComplete) {
  Core& c = *slots_[slot];
  if (!c.alive) return;
  if (c.parent != NoSlot) {
    refuseNested(c, "kill");
    return;
  }
  if (withComplete && !c.completed) {
    const std::uint32_t gen = c.generation;
    complete(slot);
    // Completing may already have killed the tween through autoKill or a callback, and the slot
    // may even hold a new one, so going on would kill twice or hit the wrong tween.
    if (!c.alive || c.generation != gen) return;
  }
  ++depth_;
  // Cleared before onKill runs, so calls on the handle from there do nothing.
  c.alive = false;
  c.playing = false;
  ++c.epoch;
  unlist(c);
  --live_;
  for (Child& ch : c.children) {
    Core& cc = *slots_[ch.slot];
    if (cc.alive) {
      cc.alive = false;
      --live_;
      graveyard_.push_back(ch.slot);
    }
  }
  graveyard_.push_back(slot);
  if (c.onKill) engine::detail::guardCall("tween onKill", c.targetRef.get(), [&] { c.onKill(); });
  --depth_;
  tidy();
}

// ---- sequences -------------------------------------------------------------------------------

double TweenSystem::seqEnd(const Core& s) const { return s.duration; }

// Hands a tween over to a sequence. Neither may have started and the child must not be a sequence;
// a refused tween stays on the active list and plays on its own.
void TweenSystem::seqInsert(std::uint32_t seq, double at, std::uint32_t child, bool setLast) {
  Core& s = *slots_[seq];
  Core& cc = *slots_[child];
  if (s.started) {
    log::warning("sequence already started: tween not added");
    return;
  }
  if (cc.kind == Kind::Sequence) {
    log::warning("sequences cannot be nested in sequences: tween not added");
    return;
  }
  if (cc.parent != NoSlot || cc.started) {
    log::warning("tween already started or in a sequence: not added");
    return;
  }
  // The end of the sequence is worked out from its children's lengths, so each must be finite.
  if (cc.loops < 0) {
    log::warning("an infinite tween inside a sequence plays one pass");
    cc.loops = 1;
  }
  if (cc.speedBased) {
    log::warning("speed-based tweens inside a sequence use the speed as their duration");
    cc.speedBased = false;
  }
  at = std::max(0.0, at);
  // Off the active list, the child is no longer advanced by phase() and moves only through its
  // sequence.
  unlist(cc);
  cc.parent = seq;
  cc.playing = true;
  // A delay of 0.5 and two loops of 1 s make 2.5; placed at 3, the child stretches the sequence to
  // at least 5.5.
  double len = static_cast<double>(cc.delay) + cc.duration * cc.loops;
  // A last local time of -1 matches no real time, so the first render at local 0 is not skipped.
  s.children.push_back({child, at, len, -1.0, false});
  if (setLast) s.lastAppendAt = at;
  s.duration = std::max(s.duration, at + len);
}

void TweenSystem::seqCallback(std::uint32_t seq, double at, std::function<void()> fn) {
  Core& s = *slots_[seq];
  if (s.started) {
    log::warning("sequence already started: callback not added");
    return;
  }
  at = std::max(0.0, at);
  SeqCallback cb{at, s.callbackOrder++, std::move(fn)};
  // upper_bound places a callback behind those with the same time, so equal times fire in the
  // order they were added.
  auto it = std::upper_bound(s.callbacks.begin(), s.callbacks.end(), cb,
                             [](const SeqCallback& a, const SeqCallback& b) { return a.at < b.at; });
  s.callbacks.insert(it, std::move(cb));
  // A callback after the last tween lengthens the sequence, so it is still reached.
  s.duration = std::max(s.duration, at);
}

void TweenSystem::seqShift(std::uint32_t seq, double by) {
  Core& s = *slots_[seq];
  if (s.started) {
    log::warning("sequence already started: interval not added");
    return;
  }
  // Children, callbacks, the last append position and the length move together, which keeps all
  // gaps as they were.
  for (Child& ch : s.children) ch.at += by;
  for (SeqCallback& cb : s.callbacks) cb.at += by;
  s.lastAppendAt += by;
  s.duration += by;
}

// ---- objects ---------------------------------------------------------------------------------

void TweenSystem::objectTearingDown(SceneObject& obj) {
  // The table counts tweens per object, so tearing down an object without any costs one lookup and
  // no walk over the active list.
  auto bound = bound_.find(&obj);
  if (bound == bound_.end()) return;
  const std::uint32_t tweens = bound->second;
  bound_.erase(bound);
  if (live_ == 0 || tweens == 0) return;
  const std::size_t count = active_.size();
  ++depth_;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t slot = active_[i];
    if (slot == NoSlot) continue;
    Core& c = *slots_[slot];
    if (!c.alive) continue;
    // Tweens linked to the object and tweens that drive it both die. Children of a sequence are
    // not on this list; renderChild() skips them once their target is gone.
    bool hit = (c.linked && c.linkObject == &obj) || c.targetObject == &obj;
    if (hit) kill(slot, false);
  }
  --depth_;
  tidy();
}

void TweenSystem::shutdown() {
  // Kill everything without callbacks into a world that is going away.
  ++depth_;
  // Walking active_ directly works because kill() only turns entries into holes here: the raised
  // depth holds off tidy(), and with onKill cleared no callback can add a tween.
  for (std::uint32_t slot : active_) {
    if (slot == NoSlot) continue;
    Core& c = *slots_[slot];
    if (!c.alive) continue;
    c.onKill = nullptr;
    kill(slot, false);
  }
  --depth_;
  tidy();
}

}  // namespace engine::tween::detail
