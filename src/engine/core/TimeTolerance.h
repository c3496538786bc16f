#pragma once
// How close a clock must come to a wait's length for the wait to be over. Frame deltas are floats:
// a length given as n·dt rounds by up to one float step of itself, so the slack grows with it.
// Timed waits and tweens share it, so a tween and a wait of the same length end in the same frame.

namespace engine::detail {

inline double timeTolerance(double length) { return 1e-6 + (length > 0 ? length : 0) * 0x1p-23; }

}  // namespace engine::detail
