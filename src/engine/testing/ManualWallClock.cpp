/*
 * Forwards wall clock control from tests to the current engine's WallClockModule. It keeps no time
 * of its own, so a new engine brings its own clock state.
 */
#include "engine/testing/ManualWallClock.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClockModule.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

namespace {
// Looked up on every call, because the shared facade outlives the engine of any one test.
WallClockModule& clock() { return Engine::current().module<WallClockModule>(); }
}  // namespace

DateTime ManualWallClock::now() const { return clock().now(); }
DateTime ManualWallClock::utcNow() const { return clock().utcNow(); }
void ManualWallClock::set(DateTime local) { clock().set(local); }
void ManualWallClock::set(std::string_view text) {
  if (auto d = DateTime::parse(text)) {
    clock().set(*d);
  } else {
    // The clock keeps its time on unreadable text, and the error line fails a Fixture test unless
    // claimed.
    log::error("ManualWallClock: cannot read \"" + std::string(text) + "\"");
  }
}
void ManualWallClock::setOffsetSeconds(int seconds) { clock().setOffsetSeconds(seconds); }
void ManualWallClock::advance(TimeSpan span) { clock().advance(span); }
void ManualWallClock::freeze(bool frozen) { clock().setFrozen(frozen); }
bool ManualWallClock::frozen() const { return clock().frozen(); }

ManualWallClock& Fixture::wallClock() {
  static ManualWallClock instance;
  return instance;
}

}  // namespace engine::testing
