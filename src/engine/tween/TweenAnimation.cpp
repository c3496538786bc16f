/*
 * Builds one tween on demand from a stored description and ties it to the component: enabling
 * plays it when autoPlay is set, disabling pauses it, and a dead handle is rebuilt on play or
 * restart.
 */
#include "engine/tween/TweenAnimation.h"

namespace engine::tween {

Tween TweenAnimation::build() {
  const Description& d = description_;
  Tween t;
  switch (d.kind) {
    case Kind::Move:
      t = move(transform(), d.end, d.duration);
      break;
    case Kind::LocalMove:
      t = localMove(transform(), d.end, d.duration);
      break;
    case Kind::Scale:
      t = scale(transform(), d.end, d.duration);
      break;
    case Kind::Rotate:
      t = rotate(transform(), d.end, d.duration);
      break;
    case Kind::LocalRotate:
      t = localRotate(transform(), d.end, d.duration);
      break;
    case Kind::Custom:
      // Without a make function t stays an empty handle, and the option calls below do nothing on
      // it.
      if (d.make) t = d.make(*this);
      break;
  }
  t.setEase(d.ease).setLoops(d.loops, d.loopType).setDelay(d.delay).setRelative(d.relative).setAutoKill(d.autoKill);
  if (!d.id.empty()) t.setId(d.id);
  t.setLink(object());
  return t;
}

void TweenAnimation::play() {
  // A live tween keeps the description it was built from.
  if (!tween_.active()) tween_ = build();
  tween_.play();
}

void TweenAnimation::restart() {
  if (!tween_.active()) tween_ = build();
  tween_.restart();
}

void TweenAnimation::engineEnable() {
  if (description_.autoPlay) play();
}

void TweenAnimation::engineDisable() { tween_.pause(); }

}  // namespace engine::tween
