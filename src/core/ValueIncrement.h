#pragma once
// A description value that grows with an upgrade level: one increment per whole interval of
// levels (interval 5: levels 0-4 add nothing, 5-9 one increment; a negative interval counts
// down; an interval of 0 adds nothing).
#include <cstdint>
#include <string>

#include "core/ValueFormation.h"

namespace game {

class ValueIncrement : public ValueFormation {
 public:
  float incrementValue = 0;
  std::int32_t incrementInterval = 1;

  ValueIncrement() = default;
  ValueIncrement(float value_, bool isPercentage_, float incrementValue_, std::int32_t incrementInterval_)
      : ValueFormation(value_, isPercentage_), incrementValue(incrementValue_), incrementInterval(incrementInterval_) {}

  /// value + incrementValue x (upgradedLevel / incrementInterval), the division whole and cut
  /// toward zero. Stays a fraction for a percentage.
  float getValue(std::int32_t upgradedLevel) const;
  using ValueFormation::getDisplayedValue;
  std::string getDisplayedValue(std::int32_t upgradedLevel, SignOption signOption) const;
  std::string getDisplayedIncrementValue(SignOption signOption) const;
};

}  // namespace game
