#pragma once
// One value of a description: a number and whether it is a percentage. A percentage is stored
// as a fraction (0.15) and shown x 100 with the percent text.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/SignOption.h"

namespace game {

class ValueFormation {
 public:
  bool isPercentage = false;
  float value = 0;

  ValueFormation() = default;
  ValueFormation(float value_, bool isPercentage_) : isPercentage(isPercentage_), value(value_) {}

  /// 100 for a percentage, else 1.
  float displayingMultiplier() const { return isPercentage ? 100.f : 1.f; }
  /// The percent text for a percentage, else the empty text.
  std::string_view getPercentageSuffix() const;
  /// value cut toward zero (held at the int range's ends; 0 for NaN).
  std::int32_t valueInt() const;
  std::string getDisplayedValue(SignOption signOption) const;
};

}  // namespace game
