/*
 * Serves local and UTC time from the system clock or from a manual clock kept as a count of ticks.
 * The free functions look up the current engine's module on each call and pass the question on.
 * The manual clock moves only in the Time phase or through set and advance, so reads between those
 * agree. Each frame's time is computed from an anchor, a pair of local ticks and engine real time.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClockModule.h"

namespace engine {

namespace {
// Days from 0001-01-01, where ticks start, to 1970-01-01, where the system clock's epoch lies.
constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

std::int64_t systemUtcTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int systemOffsetSeconds() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

WallClockModule* clock(const char* what) {
  Engine* e = Engine::currentOrNull();
  WallClockModule* m = e ? e->findModule<WallClockModule>() : nullptr;
  if (!m) log::error(std::string("WallClock::") + what + " used without an engine");
  return m;
}
}  // namespace

WallClockModule::WallClockModule(Engine& engine, const EngineConfig& config)
    : engine_(engine), manual_(config.testing || config.wallClockStart.has_value()) {
  if (manual_) {
    ticks_ = config.wallClockStart.value_or(WallClock::manualStart()).ticks();
    reanchor();
  }
}

// Must follow any direct change of ticks_; otherwise the next Time phase recomputes from the old
// anchor and undoes it.
void WallClockModule::reanchor() {
  anchorTicks_ = ticks_;
  anchorRealtime_ = engine_.timeState().realtimeSinceStartup;
}

void WallClockModule::phase(Phase p) {
  if (p != Phase::Time || !manual_) return;
  // The anchor keeps up with real time while frozen, so the frozen stretch is not added on
  // release.
  if (frozen_) {
    reanchor();
    return;
  }
  // Measured from the anchor, not summed per frame, so rounding does not build up: real time 2.5
  // against an anchor at 2.0 adds 5,000,000 ticks.
  double elapsed = engine_.timeState().realtimeSinceStartup - anchorRealtime_;
  std::int64_t t = anchorTicks_ + static_cast<std::int64_t>(std::llround(elapsed * TimeSpan::TicksPerSecond));
  ticks_ = DateTime::fromTicks(t).ticks();
}

DateTime WallClockModule::now() const {
  if (manual_) return DateTime::fromTicks(ticks_);
  return DateTime::fromTicks(systemUtcTicks() + systemOffsetSeconds() * TimeSpan::TicksPerSecond);
}

DateTime WallClockModule::utcNow() const {
  // ticks_ holds local time: 09:00 with an offset of 3600 reads as 08:00 UTC.
  if (manual_) return DateTime::fromTicks(ticks_ - offset_ * TimeSpan::TicksPerSecond);
  return DateTime::fromTicks(systemUtcTicks());
}

int WallClockModule::utcOffsetSeconds() const { return manual_ ? offset_ : systemOffsetSeconds(); }

bool WallClockModule::requireManual(const char* what) const {
  if (!manual_) log::error(std::string("WallClock: ") + what + " needs the manual clock");
  return manual_;
}

void WallClockModule::set(DateTime local) {
  if (!requireManual("set")) return;
  ticks_ = local.ticks();
  reanchor();
}

void WallClockModule::setOffsetSeconds(int seconds) {
  if (!requireManual("setOffsetSeconds")) return;
  // ticks_ is local, so now() stays put and only utcNow() shifts.
  offset_ = seconds;
}

void WallClockModule::advance(TimeSpan span) {
  if (!requireManual("advance")) return;
  ticks_ = DateTime::fromTicks(ticks_).add(span).ticks();
  reanchor();
}

void WallClockModule::setFrozen(bool frozen) {
  if (!requireManual("setFrozen")) return;
  frozen_ = frozen;
  reanchor();
}

namespace WallClock {
DateTime now() {
  auto* m = clock("now");
  return m ? m->now() : DateTime();
}
DateTime utcNow() {
  auto* m = clock("utcNow");
  return m ? m->utcNow() : DateTime();
}
int utcOffsetSeconds() {
  auto* m = clock("utcOffsetSeconds");
  return m ? m->utcOffsetSeconds() : 0;
}
bool isManual() {
  auto* m = clock("isManual");
  return m && m->manual();
}
}  // namespace WallClock

}  // namespace engine
