#pragma once
// Sums of saved ints, taken in 64 bits and held to the int range: a runaway amount (or a level or
// count near the limit) never wraps around.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

inline int saturatingSum(int value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A fraction cut toward zero and held to the int range; NaN gives 0.
inline int saturatingCut(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// A 64-bit count held to the int range.
inline int saturatingInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
