#pragma once
// An axis-aligned box in world space.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{};
  Vector3 size{};
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
  static Bounds minMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
