#pragma once
// A component that plays one tween described by builder code, linked to its object.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

class TweenAnimation : public Behaviour {
 public:
  enum class Kind : std::uint8_t { Move, LocalMove, Scale, Rotate, LocalRotate, Custom };
  struct Description {
    Kind kind = Kind::LocalMove;
    Vector3 end{};
    float duration = 1;
    Ease ease = Ease::Default;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool relative = false;
    bool autoPlay = true;
    bool autoKill = true;
    TweenId id;
    /// Kind::Custom: makes the tween (for example a fade of a graphic on this object); the options
    /// above are applied to what it returns.
    std::function<Tween(TweenAnimation&)> make;
  };

  TweenAnimation() = default;
  /// The description is in place before the first onEnable, so autoPlay sees it.
  explicit TweenAnimation(Description d) : description_(std::move(d)) {}
  /// Takes effect the next time the tween is built (play after a kill or completion).
  void setDescription(Description d) { description_ = std::move(d); }
  const Description& description() const { return description_; }
  Tween tween() const { return tween_; }

  /// Creates the tween when there is none alive, then plays it.
  void play();
  void pause() { tween_.pause(); }
  void restart();
  void rewind() { tween_.rewind(); }
  void complete() { tween_.complete(); }
  void kill() { tween_.kill(); }

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  Tween build();
  Description description_;
  Tween tween_;
};

}  // namespace engine::tween
