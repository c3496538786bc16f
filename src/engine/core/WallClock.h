#pragma once
// The wall clock every daily or interval rule reads. Outside tests it is the system clock and
// zone; under test, or when the engine is given a start time, it is a manual clock that starts at
// Monday 2030-01-07 09:00:00 (offset 0) unless set, follows each frame's raw delta, and can be set,
// advanced without a frame or frozen (engine::testing::ManualWallClock).
#include "engine/core/DateTime.h"

namespace engine::WallClock {

/// Local time.
DateTime now();
DateTime utcNow();
/// Local minus UTC, in seconds.
int utcOffsetSeconds();
/// True when the manual clock is in use.
bool isManual();

/// Where the manual clock starts.
inline DateTime manualStart() { return DateTime::fromTicks(640'296'036'000'000'000); }  // 2030-01-07 09:00:00

}  // namespace engine::WallClock
