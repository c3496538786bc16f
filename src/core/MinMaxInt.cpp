#include "core/MinMaxInt.h"

#include <limits>

#include "engine/core/Random.h"

namespace game {

std::int32_t MinMaxInt::random() const {
  constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
  // The draw is [min, max + 1); at the top of the int range it shifts down by one instead.
  if (max == top && min > bottom) return engine::Random::range(min - 1, max) + 1;
  if (max == top) return engine::Random::range(min, max);
  return engine::Random::range(min, max + 1);
}

MinMaxInt operator*(const MinMaxInt& range, float d) {
  return {MinMaxInt::truncate(static_cast<float>(range.min) * d), MinMaxInt::truncate(static_cast<float>(range.max) * d)};
}

std::int32_t MinMaxInt::truncate(float v) {
  if (v != v) return 0;
  // 2^31 is exact in float; every float below it truncates into range.
  if (v >= 2147483648.f) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace game
