#pragma once
// MinMaxInt: an integer range from configuration data, drawn with both bounds included.
#include <cstdint>

namespace game {

class MinMaxInt {
 public:
  std::int32_t min = 0;
  std::int32_t max = 0;

  constexpr MinMaxInt() = default;
  constexpr MinMaxInt(std::int32_t min_, std::int32_t max_) : min(min_), max(max_) {}

  /// An integer in [min, max], both ends included (min when max < min).
  std::int32_t random() const;

  /// (min x d, max x d), each truncated toward zero (saturating at the int range, NaN as 0).
  friend MinMaxInt operator*(const MinMaxInt& range, float d);
  friend MinMaxInt operator*(float d, const MinMaxInt& range) { return range * d; }

  friend constexpr bool operator==(const MinMaxInt&, const MinMaxInt&) = default;

  /// The float truncated toward zero as every range conversion does it: NaN gives 0, values
  /// beyond the int range give its nearest end.
  static std::int32_t truncate(float v);
};

}  // namespace game
