#pragma once
// Flies a gain into the newest counter C from a world position and runs done when it lands. With
// no counter, or a counter without icons to fly, done runs at once, so a claim's redraw never waits
// on a flight that cannot happen.
#include <functional>
#include <utility>

#include "engine/core/Math.h"

namespace game {

template <class C>
void flyIntoCounter(engine::Vector3 from, std::function<void()> done) {
  C* counter = C::instance();
  if (counter && counter->itemPooler)
    counter->tweenValueVisually(from, nullptr, std::move(done));
  else if (done)
    done();
}

}  // namespace game
