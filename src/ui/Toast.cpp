/*
 * Runs one message through a fade-in, a hold and a fade-out on a single routine. show() stops that
 * routine and resets the opacity before it starts a new one, so two fades never fight over the
 * group, and the routine switches the object off when it ends.
 */
#include "ui/Toast.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/Texts.h"

namespace game {

void Toast::setAlpha(float alpha) {
  if (auto* g = group.get()) g->setAlpha(alpha);
}

void Toast::show(std::string_view message, float lifeTime) {
  engine::trace::emit(Texts::traceToast, {{"text", message}, {"lifetime", lifeTime}});
  stopAllRoutines();
  transform().setAsLastSibling();
  setAlpha(0);
  if (auto* t = textMessage.get()) t->setText(std::string(message));
  object().setActive(true);
  startRoutine(showRoutine(lifeTime));
}

engine::Routine Toast::showRoutine(float lifeTime) {
  float counter = 0;
  while (counter < FADE_IN_DURATION) {
    counter += engine::Time::deltaTime();
    setAlpha(counter / FADE_IN_DURATION);
    co_await engine::nextFrame();
  }
  // The last step usually overshoots: 0.49 s plus a 0.03 s frame asks for 0.52 / 0.5 = 1.04. This
  // settles the opacity at exactly 1, as the 0 does after the fade-out.
  setAlpha(1);
  co_await engine::seconds(lifeTime);
  counter = FADE_OUT_DURATION;
  while (counter > 0) {
    counter -= engine::Time::deltaTime();
    setAlpha(counter / FADE_OUT_DURATION);
    co_await engine::nextFrame();
  }
  setAlpha(0);
  object().setActive(false);
}

}  // namespace game
