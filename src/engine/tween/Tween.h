#pragma once
// Tweens: values driven over time by an ease, with loops, delays, callbacks and sequences.
// A Tween is a handle: cheap to copy, and every call on it does nothing once the tween is dead.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine::tween {

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };
enum class RotateMode : std::uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
enum class Link : std::uint8_t { KillOnDestroy, PauseWhileInactive };

struct Settings {
  int tweens = 200;
  int sequences = 50;
  Ease defaultEase = Ease::OutQuad;
};
/// Sizes the pools (growing never shrinks live tweens) and sets the default ease.
void init(const Settings& settings);

class Tween {
 public:
  Tween() = default;
  /// Alive: not killed (a completed tween with autoKill off stays alive).
  bool active() const;
  bool isPlaying() const;
  bool isComplete() const;
  /// Length of one pass (known for speed-based tweens once started).
  float duration() const;
  /// Passes completed so far.
  int completedLoops() const;

  Tween& setEase(Ease ease, float overshootOrAmplitude = NAN, float period = NAN);
  Tween& setDelay(float seconds);
  /// Passes; -1 = infinite.
  Tween& setLoops(int loops, LoopType type = LoopType::Restart);
  /// The given end is a change from the start value.
  Tween& setRelative(bool on = true);
  /// The given duration is a speed: units (degrees, alpha) per second.
  Tween& setSpeedBased(bool on = true);
  Tween& setUnscaled(bool on = true);
  Tween& setAutoKill(bool on);
  Tween& setId(TweenId id);
  Tween& setTarget(const void* target);
  Tween& setLink(SceneObject& object, Link behaviour = Link::KillOnDestroy);
  /// Explicit start value instead of the value read when the tween starts.
  Tween& from(float v);
  Tween& from(double v);
  Tween& from(int v);
  Tween& from(Vector2 v);
  Tween& from(Vector3 v);
  Tween& from(Color v);

  Tween& onStart(std::function<void()> fn);
  Tween& onUpdate(std::function<void()> fn);
  Tween& onStepComplete(std::function<void()> fn);
  Tween& onComplete(std::function<void()> fn);
  Tween& onKill(std::function<void()> fn);

  void play();
  void pause();
  /// Back to the start (delay included) and playing.
  void restart();
  /// Back to the start value, paused.
  void rewind();
  /// Jumps to the end, runs onComplete, and kills the tween unless autoKill is off.
  void complete();
  /// onKill only (with complete: the complete() path first).
  void kill(bool complete = false);

  bool operator==(const Tween&) const = default;

 protected:
  friend struct detail_access;
  Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

class Sequence : public Tween {
 public:
  Sequence() = default;
  /// After everything so far.
  Sequence& append(Tween t);
  /// Together with the last appended tween.
  Sequence& join(Tween t);
  Sequence& insert(float at, Tween t);
  Sequence& appendInterval(float seconds);
  /// Moves everything later by `seconds`.
  Sequence& prependInterval(float seconds);
  Sequence& appendCallback(std::function<void()> fn);
  Sequence& insertCallback(float at, std::function<void()> fn);

 private:
  friend struct detail_access;
  Sequence(std::uint32_t slot, std::uint32_t generation) : Tween(slot, generation) {}
};

Sequence sequence();

namespace detail {
Tween makeFloat(std::function<float()> g, std::function<void(float)> s, float end, float d, const Component* target);
Tween makeInt(std::function<int()> g, std::function<void(int)> s, int end, float d, const Component* target);
Tween makeDouble(std::function<double()> g, std::function<void(double)> s, double end, float d,
                 const Component* target);
Tween makeVector2(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d,
                  const Component* target);
Tween makeVector3(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d,
                  const Component* target);
Tween makeColor(std::function<Color()> g, std::function<void(Color)> s, Color end, float d, const Component* target);

template <class T>
Tween make(std::function<T()> g, std::function<void(T)> s, T end, float d, const Component* target) {
  if constexpr (std::is_same_v<T, float>)
    return makeFloat(std::move(g), std::move(s), end, d, target);
  else if constexpr (std::is_same_v<T, int>)
    return makeInt(std::move(g), std::move(s), end, d, target);
  else if constexpr (std::is_same_v<T, double>)
    return makeDouble(std::move(g), std::move(s), end, d, target);
  else if constexpr (std::is_same_v<T, Vector2>)
    return makeVector2(std::move(g), std::move(s), end, d, target);
  else if constexpr (std::is_same_v<T, Vector3>)
    return makeVector3(std::move(g), std::move(s), end, d, target);
  else if constexpr (std::is_same_v<T, Color>)
    return makeColor(std::move(g), std::move(s), end, d, target);
  else
    static_assert(sizeof(T) == 0, "tweens drive float, int, double, Vector2, Vector3 or Color");
}
}  // namespace detail

/// A value read through getter and written through setter; the value type is the getter's.
template <class G, class S>
Tween to(G&& getter, S&& setter, std::decay_t<std::invoke_result_t<G&>> end, float duration) {
  using T = std::decay_t<std::invoke_result_t<G&>>;
  return detail::make<T>(std::function<T()>(std::forward<G>(getter)), std::function<void(T)>(std::forward<S>(setter)),
                         end, duration, nullptr);
}

/// Counts from `from` to `to` (rounded half to even), calling setter with each new value.
Tween value(int from, int to, std::function<void(int)> setter, float duration);
Tween number(double from, double to, std::function<void(double)> setter, float duration);

// ---- transforms ------------------------------------------------------------------------------
Tween move(Transform& t, Vector3 end, float duration);
Tween moveX(Transform& t, float end, float duration);
Tween moveY(Transform& t, float end, float duration);
Tween moveZ(Transform& t, float end, float duration);
Tween localMove(Transform& t, Vector3 end, float duration);
Tween localMoveX(Transform& t, float end, float duration);
Tween localMoveY(Transform& t, float end, float duration);
Tween localMoveZ(Transform& t, float end, float duration);
Tween scale(Transform& t, Vector3 end, float duration);
Tween scale(Transform& t, float end, float duration);
Tween scaleX(Transform& t, float end, float duration);
Tween scaleY(Transform& t, float end, float duration);
Tween rotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween localRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
/// Shakes the local rotation around its start and comes back to it. Linear ease unless set.
Tween shakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween shakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// ---- components with colour, alpha, anchored position or volume ------------------------------
template <class G>
concept HasColor = std::derived_from<G, Component> && requires(G& g, Color c) {
  { g.color() } -> std::convertible_to<Color>;
  g.setColor(c);
};
template <class G>
concept HasAlpha = std::derived_from<G, Component> && requires(G& g, float a) {
  { g.alpha() } -> std::convertible_to<float>;
  g.setAlpha(a);
};
template <class G>
concept HasVolume = std::derived_from<G, Component> && requires(G& g, float v) {
  { g.volume() } -> std::convertible_to<float>;
  g.setVolume(v);
};
template <class G>
concept HasAnchoredPosition = std::derived_from<G, Component> && requires(G& g, Vector2 p) {
  { g.anchoredPosition() } -> std::convertible_to<Vector2>;
  g.setAnchoredPosition(p);
};

// The accessors below capture the target's address; the tween checks its target is alive before
// every read or write and dies with it.
template <HasColor G>
Tween color(G& target, Color end, float duration) {
  G* p = &target;
  return detail::makeColor([p] { return Color(p->color()); }, [p](Color c) { p->setColor(c); }, end, duration,
                           &target);
}

/// Alpha: a CanvasGroup-like alpha(), else the colour's alpha, else an audio volume.
template <class G>
  requires HasAlpha<G> || HasColor<G> || HasVolume<G>
Tween fade(G& target, float end, float duration) {
  G* p = &target;
  if constexpr (HasAlpha<G>)
    return detail::makeFloat([p] { return float(p->alpha()); }, [p](float a) { p->setAlpha(a); }, end, duration,
                             &target);
  else if constexpr (HasColor<G>)
    return detail::makeFloat([p] { return Color(p->color()).a; },
                             [p](float a) { p->setColor(Color(p->color()).withAlpha(a)); }, end, duration, &target);
  else
    return detail::makeFloat([p] { return float(p->volume()); }, [p](float v) { p->setVolume(v); }, end, duration,
                             &target);
}

template <HasAnchoredPosition G>
Tween anchorPos(G& target, Vector2 end, float duration) {
  G* p = &target;
  return detail::makeVector2([p] { return Vector2(p->anchoredPosition()); },
                             [p](Vector2 v) { p->setAnchoredPosition(v); }, end, duration, &target);
}
template <HasAnchoredPosition G>
Tween anchorPosX(G& target, float end, float duration) {
  G* p = &target;
  return detail::makeFloat([p] { return Vector2(p->anchoredPosition()).x; },
                           [p](float x) {
                             Vector2 v = p->anchoredPosition();
                             p->setAnchoredPosition({x, v.y});
                           },
                           end, duration, &target);
}
template <HasAnchoredPosition G>
Tween anchorPosY(G& target, float end, float duration) {
  G* p = &target;
  return detail::makeFloat([p] { return Vector2(p->anchoredPosition()).y; },
                           [p](float y) {
                             Vector2 v = p->anchoredPosition();
                             p->setAnchoredPosition({v.x, y});
                           },
                           end, duration, &target);
}

// ---- delayed calls ---------------------------------------------------------------------------
/// An empty tween of `seconds` that calls fn when it completes; seconds <= 0 fires next frame.
Tween delayedCall(float seconds, std::function<void()> fn);

// ---- by id, target or object -----------------------------------------------------------------
/// Each returns how many tweens it reached.
int kill(const TweenId& id, bool complete = false);
int killTarget(const void* target, bool complete = false);
/// Tweens whose target is obj's transform or one of its components.
int killAllOn(SceneObject& obj, bool complete = false);
int killAll(bool complete = false);
int complete(const TweenId& id);
int pause(const TweenId& id);
int play(const TweenId& id);
bool isTweening(const TweenId& id);
bool isTweeningTarget(const void* target);
/// Live tweens and sequences (nested tweens included).
int activeCount();

}  // namespace engine::tween
