#pragma once
// The engine's wall clock: the real one, or the manual one that follows frames (see WallClock.h).
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Module.h"

namespace engine {

struct EngineConfig;
class Engine;

class WallClockModule final : public Module {
 public:
  WallClockModule(Engine& engine, const EngineConfig& config);
  void phase(Phase p) override;

  bool manual() const { return manual_; }
  DateTime now() const;
  DateTime utcNow() const;
  int utcOffsetSeconds() const;

  // Manual clock only (ignored, with an error line, on the real clock).
  void set(DateTime local);
  void setOffsetSeconds(int seconds);
  /// Moves the clock on without a frame (time spent in the background); negative moves it back.
  void advance(TimeSpan span);
  void setFrozen(bool frozen);
  bool frozen() const { return frozen_; }

 private:
  bool requireManual(const char* what) const;
  void reanchor();

  Engine& engine_;
  bool manual_;
  bool frozen_ = false;
  int offset_ = 0;
  std::int64_t ticks_ = 0;           // local time shown now (manual clock)
  std::int64_t anchorTicks_ = 0;     // local time at anchorRealtime_
  double anchorRealtime_ = 0;
};

}  // namespace engine
