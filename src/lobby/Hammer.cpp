/*
 * Plays a hammer swing as chained tweens and runs the caller's action at the end. playAnimation
 * lifts the hammer and queues the strike, whose completion passes the action to playAnimationBack.
 * The action is moved from stage to stage, and callbacks reach the hammer through a Ref they test
 * first.
 */
#include "lobby/Hammer.h"

#include <utility>

#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "lobby/BuildTexts.h"

namespace game {

void Hammer::playAnimation(std::function<void()> action) {
  engine::Transform* c = container.get();
  // With nothing to swing, the action runs at once, without trace lines, so the caller's flow goes
  // on.
  if (!c) {
    if (action) action();
    return;
  }
  engine::trace::emit(Texts::traceBuildSwing, {{"at", "start"}});
  const engine::Ref<Hammer> self(*this);
  // The lambda is mutable so that the action can be moved onward instead of copied.
  auto strike = [self, action = std::move(action)]() mutable {
    Hammer* hammer = self.get();
    if (!hammer || !hammer->container.get()) return;
    if (SoundManager* sound = SoundManager::existing(); sound && hammer->actionSound)
      sound->playClip(hammer->actionSound, 1.f);
    engine::tween::localRotate(*hammer->container, {0, 0, -45}, stepSeconds)
        .setEase(engine::tween::Ease::InBack)
        .setLink(hammer->object())
        .onComplete([self, action = std::move(action)]() mutable {
          if (Hammer* h = self.get()) h->playAnimationBack(std::move(action));
        });
  };
  // The joined turn runs alongside the move, so the lift takes 0.3 s, not 0.6 s.
  engine::tween::sequence()
      .append(engine::tween::localMove(*c, {230, 560, 0}, stepSeconds).setEase(engine::tween::Ease::Linear))
      .join(engine::tween::localRotate(*c, {0, 0, 110}, stepSeconds)
                .setEase(engine::tween::Ease::Linear))
      .appendCallback(std::move(strike))
      .setLink(object());
}

void Hammer::playAnimationBack(std::function<void()> action) {
  engine::Transform* c = container.get();
  // Covers a container lost since the strike: the action still runs, but no end trace is written.
  if (!c) {
    if (action) action();
    return;
  }
  const engine::Ref<Hammer> self(*this);
  engine::tween::sequence()
      .append(engine::tween::localMove(*c, {190, 513, 0}, stepSeconds).setEase(engine::tween::Ease::InQuart))
      .join(engine::tween::localRotate(*c, {0, 0, 90}, stepSeconds)
                .setEase(engine::tween::Ease::InQuart))
      .appendCallback([self] {
        if (Hammer* h = self.get())
          if (engine::SceneObject* effect = h->fx.get()) effect->setActive(true);
      })
      .appendInterval(stepSeconds)
      .appendCallback([action = std::move(action)] {
        engine::trace::emit(Texts::traceBuildSwing, {{"at", "end"}});
        if (action) action();
      })
      .setLink(object());
}

}  // namespace game
