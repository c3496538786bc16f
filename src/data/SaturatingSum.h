#pragma once
// Sums of saved ints, taken in 64 bits and held to the int range: a runaway amount (or a level or
// count near the limit) never wraps around.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int saturatingSum(int value, std::int64_t amount) {
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
