#pragma once
// Drives the engine's manual wall clock from a test: Fixture::wallClock().set(...), advance(...),
// freeze(). It acts on the current engine.
#include "engine/core/DateTime.h"

namespace engine::testing {

class ManualWallClock {
 public:
  DateTime now() const;
  DateTime utcNow() const;
  /// Sets the local time; frames go on from there.
  void set(DateTime local);
  /// Same, from "yyyy-MM-dd HH:mm:ss" (an error line when it does not parse).
  void set(std::string_view localText);
  void setOffsetSeconds(int seconds);
  /// Time spent without frames (the app in the background).
  void advance(TimeSpan span);
  void advanceSeconds(double seconds) { advance(TimeSpan::fromSeconds(seconds)); }
  /// A frozen clock ignores frames (set and advance still move it).
  void freeze(bool frozen = true);
  bool frozen() const;
};

}  // namespace engine::testing
