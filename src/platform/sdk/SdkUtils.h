#pragma once
// Small tools of the SDK layer: Unix timestamps in local time, a log that is off unless switched
// on, and a routine that calls back after a delay.
#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class DateTime;
}

namespace game {

class SdkUtils {
 public:
  /// Seconds from the local epoch (1970-01-01 00:00:00 UTC in local time) to value, fractions
  /// dropped toward zero, clamped to the int range.
  static int ToTimestamp(const engine::DateTime& value);
  /// The same for the wall clock's current local time.
  static int NowTimestamp();

  /// Off unless switched on; nothing in the game switches it on.
  static bool& logEnabled();
  static void Log(std::string_view s);
  /// The line, then the error's text as an error line.
  static void Log(std::string_view s, const std::exception& e);

  /// Calls callBack after `time` seconds: one frame when time is below 0.01, else scaled engine
  /// time, or real time when ignoreTimeScale. Start it on a host behaviour.
  static engine::Routine DelayRoutine(double time, std::function<void()> callBack, bool ignoreTimeScale);
};

}  // namespace game
