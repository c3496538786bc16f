#pragma once
// Engine-internal: the tween pools and the phase-9 driver behind the tween:: functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
struct EngineConfig;
}

namespace engine::tween::detail {

enum class Kind : std::uint8_t {
  Float, Int, Double, Vector2, Vector3, Color,  // through a getter and a setter
  Empty,                                        // delayed calls
  Position, LocalPosition, Scale, Rotation, LocalRotation, Shake,
  Sequence,
};

template <class T>
using Get = std::function<T()>;
template <class T>
using Set = std::function<void(T)>;
using Getter = std::variant<std::monostate, Get<float>, Get<int>, Get<double>, Get<Vector2>, Get<Vector3>, Get<Color>>;
using Setter = std::variant<std::monostate, Set<float>, Set<int>, Set<double>, Set<Vector2>, Set<Vector3>, Set<Color>>;

inline constexpr std::uint32_t NoSlot = 0xffffffffu;

struct Child {
  std::uint32_t slot;
  double at;
  double length;
  double lastLocal;
  bool reached;
};
struct SeqCallback {
  double at;
  std::uint32_t order;
  std::function<void()> fn;
};

struct Core {
  // identity and list bookkeeping
  std::uint32_t generation = 0;
  std::uint32_t epoch = 0;  // bumped by restart / rewind / complete, so a pass in progress stops
  std::uint32_t listPos = NoSlot;
  std::uint32_t parent = NoSlot;
  std::int64_t createdFrame = 0;
  bool alive = false;
  bool sequencePool = false;
  Kind kind = Kind::Empty;
  // state
  bool playing = true;
  bool started = false;
  bool completed = false;
  bool failed = false;  // its setter threw: killed before the next write
  // options
  bool relative = false;
  bool speedBased = false;
  bool unscaled = false;
  bool autoKill = true;
  bool hasFrom = false;
  bool linked = false;
  Link link = Link::KillOnDestroy;
  RotateMode rotateMode = RotateMode::Fast;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::int8_t axis = -1;  // transform shortcuts: -1 all axes, else 0..2 (x, y, z)
  std::uint8_t dims = 1;
  float easeA = NAN;
  float easeP = NAN;
  float delay = 0;
  double duration = 0;
  int loops = 1;
  int passesDone = 0;
  double elapsed = 0;
  // values (float kinds compute in float; int and double in double)
  double start[4] = {};
  double change[4] = {};
  double end[4] = {};
  double fromValue[4] = {};
  Quaternion q0{};
  // shake
  Vector3 shakeStrength{};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  std::uint32_t seed = 0;
  // access
  Getter getter;
  Setter setter;
  Ref<Component> targetRef;
  bool hasTargetRef = false;
  const void* targetKey = nullptr;
  const SceneObject* targetObject = nullptr;
  Ref<SceneObject> linkRef;
  const SceneObject* linkObject = nullptr;
  TweenId id;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  // sequences
  std::vector<Child> children;
  std::vector<SeqCallback> callbacks;
  double lastAppendAt = 0;
  std::uint32_t nextCallback = 0;
  std::uint32_t callbackOrder = 0;
};

class TweenSystem final : public Module {
 public:
  explicit TweenSystem(const EngineConfig& config);
  ~TweenSystem() override;

  void phase(Phase) override;
  void objectTearingDown(SceneObject& obj) override;
  void shutdown() override;

  void configure(const Settings& s);
  Ease defaultEase() const { return defaultEase_; }
  int tweenCapacity() const { return tweenCapacity_; }
  int sequenceCapacity() const { return sequenceCapacity_; }

  /// A new core, registered in creation order.
  std::uint32_t create(Kind kind, bool sequence);
  Core* get(std::uint32_t slot, std::uint32_t generation) const;
  Core& at(std::uint32_t slot) const { return *slots_[slot]; }
  std::uint32_t nextSeed();

  // controls
  void play(std::uint32_t slot);
  void pause(std::uint32_t slot);
  void restart(std::uint32_t slot);
  void rewind(std::uint32_t slot);
  void complete(std::uint32_t slot);
  void kill(std::uint32_t slot, bool complete);
  /// Controls on a tween owned by a sequence are refused with a warning.
  bool refuseNested(const Core& c, const char* what) const;

  // sequences
  void seqInsert(std::uint32_t seq, double at, std::uint32_t child, bool setLast);
  void seqCallback(std::uint32_t seq, double at, std::function<void()> fn);
  void seqShift(std::uint32_t seq, double by);
  double seqEnd(const Core& s) const;

  template <class F>
  int forEachTop(F&& f) {
    int n = 0;
    ++depth_;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
      std::uint32_t slot = active_[i];
      if (slot == NoSlot) continue;
      Core& c = *slots_[slot];
      if (c.alive && f(slot, c)) ++n;
    }
    --depth_;
    tidy();
    return n;
  }
  int liveCount() const { return live_; }

  /// Counts the tweens bound to an object (as link or target), so a teardown of an object no tween
  /// names costs one lookup instead of a walk over every live tween.
  void noteBound(const SceneObject* o) {
    if (o) ++bound_[o];
  }
  void noteUnbound(const SceneObject* o) {
    if (!o) return;
    auto it = bound_.find(o);
    if (it != bound_.end() && it->second > 0) --it->second;
  }

 private:
  // Objects tweens were bound to, with how many still are. Entries stay at zero (so re-binding a
  // warm object allocates nothing) until the object's teardown removes them.
  std::unordered_map<const SceneObject*, std::uint32_t> bound_;
  void grow(bool sequence, int by, bool warn);
  void tidy();
  void release(std::uint32_t slot);
  void unlist(Core& c);
  void advanceTop(std::uint32_t slot, float scaledDt, float unscaledDt);
  void goTo(std::uint32_t slot, double elapsed);
  void startCore(Core& c);
  bool targetAlive(const Core& c) const;
  bool call(std::uint32_t slot, std::uint32_t gen, std::uint32_t epoch, const std::function<void()>& fn,
            const char* what);
  bool stillSame(std::uint32_t slot, std::uint32_t gen, std::uint32_t epoch) const;
  void renderPass(std::uint32_t slot, int pass, double x);
  bool renderSeq(std::uint32_t slot, int pass, double x);
  void renderChild(Core& seq, Child& ch, double local);
  void renderValue(Core& c, int pass, double x);
  bool apply(Core& c, const double* v);
  /// A setter call: bare inside the guarded pass of phase 9, under its own guard elsewhere.
  template <class F>
  bool callSetter(Core& c, F&& f);
  static void logSetterFailure(const Object* target);
  bool passGuarded_ = false;
  void beginPass(std::uint32_t slot, int pass);

  std::vector<std::unique_ptr<Core[]>> chunks_;
  std::vector<Core*> slots_;
  std::vector<std::uint32_t> freeTweens_;
  std::vector<std::uint32_t> freeSequences_;
  std::vector<std::uint32_t> active_;
  std::vector<std::uint32_t> graveyard_;
  int tweenCapacity_ = 0;
  int sequenceCapacity_ = 0;
  int holes_ = 0;
  int depth_ = 0;
  int live_ = 0;
  Ease defaultEase_ = Ease::OutQuad;
  std::uint64_t rng_;
};

/// The running engine's tween system; logs an error and returns nullptr without an engine.
TweenSystem* system(const char* caller);

struct Access;
}  // namespace engine::tween::detail

namespace engine::tween {
struct detail_access {
  static Tween make(std::uint32_t slot, std::uint32_t gen) { return Tween(slot, gen); }
  static Sequence makeSeq(std::uint32_t slot, std::uint32_t gen) { return Sequence(slot, gen); }
  static std::uint32_t slot(const Tween& t) { return t.slot_; }
  static std::uint32_t gen(const Tween& t) { return t.generation_; }
};
}  // namespace engine::tween
