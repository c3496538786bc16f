/*
 * Emits the hero's position as a trace event, at most once per half second of unscaled time, and
 * does nothing while there is no hero or tracing is off.
 */
#include "battle/dev/DevHeroTrace.h"

#include "battle/Texts.h"
#include "battle/units/Hero.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace game::dev {

void DevHeroTrace::update() {
  const Hero* hero = Hero::instance();
  if (!hero || !engine::trace::enabled()) return;
  const double now = engine::Time::unscaledTime();
  if (now < nextTrace_) return;
  nextTrace_ = now + tracePeriod;
  const engine::Vector3 at = hero->transform().position();
  engine::trace::emit(Texts::traceHeroPosition, {{"x", at.x}, {"y", at.y}});
}

}  // namespace game::dev
