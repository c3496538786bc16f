#pragma once
// MinMax: a float range from configuration data, drawn with both bounds included.
#include "core/MinMaxInt.h"

namespace game {

class MinMax {
 public:
  float min = 0;
  float max = 0;

  constexpr MinMax() = default;
  constexpr MinMax(float min_, float max_) : min(min_), max(max_) {}

  /// A float in [min, max], both ends reachable.
  float random() const;

  friend constexpr MinMax operator*(const MinMax& range, float d) { return {range.min * d, range.max * d}; }
  friend constexpr MinMax operator*(float d, const MinMax& range) { return range * d; }

  /// Each bound truncated toward zero.
  operator MinMaxInt() const {  // NOLINT: config code converts ranges implicitly
    return {MinMaxInt::truncate(min), MinMaxInt::truncate(max)};
  }

  friend constexpr bool operator==(const MinMax&, const MinMax&) = default;
};

}  // namespace game
