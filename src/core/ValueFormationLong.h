#pragma once
// One whole-number value of a description, optionally a percentage (shown x 100).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SignOption.h"

namespace game {

class ValueFormationLong {
 public:
  bool isPercentage = false;
  std::int64_t value = 0;

  ValueFormationLong() = default;
  ValueFormationLong(std::int64_t value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

  std::int64_t displayingMultiplier() const { return isPercentage ? 100 : 1; }
  std::string_view getPercentageSuffix() const;
  /// value x the multiplier in 64-bit integers, written as a double (a product past the 64-bit
  /// range is taken in doubles instead of wrapping).
  std::string getDisplayedValue(SignOption signOption) const;
};

}  // namespace game
