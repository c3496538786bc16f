/*
 * Converts local times to int timestamps, writes switchable log lines and runs delayed callbacks.
 * Both Log overloads read one shared flag held in a static slot, and NowTimestamp goes through
 * ToTimestamp, so the two share epoch and clamping.
 */
#include "platform/sdk/SdkUtils.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/WallClock.h"
#include "platform/Texts.h"

namespace game {

namespace {
struct LogState {
  bool enabled = false;
};
engine::StaticSlot<LogState> logState("SdkUtils.logEnabled");

// The wall clock has one offset, today's, so the epoch is placed with it.
engine::DateTime localEpoch() {
  // With an offset of two hours the epoch is 02:00 local time, so a value of 1970-01-01 02:00
  // gives 0.
  return engine::DateTime(1970, 1, 1).addSeconds(engine::WallClock::utcOffsetSeconds());
}
}  // namespace

int SdkUtils::ToTimestamp(const engine::DateTime& value) {
  std::int64_t s = (value - localEpoch()).wholeSeconds();
  // Clamped while still 64 bits wide; casting first would lose the high bits.
  return static_cast<int>(std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SdkUtils::NowTimestamp() { return ToTimestamp(engine::WallClock::now()); }

bool& SdkUtils::logEnabled() { return logState->enabled; }

void SdkUtils::Log(std::string_view s) {
  if (!logEnabled()) return;
  engine::log::info(std::string(Texts::sdkUtilsLogPrefix) + std::string(s));
}

void SdkUtils::Log(std::string_view s, const std::exception& e) {
  // Log(s) tests the flag itself, but the error line below needs this test too.
  if (!logEnabled()) return;
  Log(s);
  engine::log::error(e.what());
}

engine::Routine SdkUtils::DelayRoutine(double time, std::function<void()> callBack, bool ignoreTimeScale) {
  if (time < 0.01)
    co_await engine::nextFrame();
  else if (!ignoreTimeScale)
    co_await engine::seconds(static_cast<float>(time));
  else
    co_await engine::secondsRealtime(static_cast<float>(time));
  if (callBack) callBack();
}

}  // namespace game
