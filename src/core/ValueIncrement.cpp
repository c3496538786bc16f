/*
 * Works out a value for an upgrade level, then scales and formats it like a plain value.
 */
#include "core/ValueIncrement.h"

#include "data/NumberFormatter.h"

namespace game {

float ValueIncrement::getValue(std::int32_t upgradedLevel) const {
  // Also keeps the division below from dividing by zero.
  if (incrementInterval == 0) return value;
  // In 64 bits, so the lowest level over an interval of -1 stays in range.
  const std::int64_t steps = static_cast<std::int64_t>(upgradedLevel) / incrementInterval;
  // Value 10, increment 3, interval 5: level 12 gives 2 steps and 16; level -7 gives -1 step and
  // 7.
  return value + incrementValue * static_cast<float>(steps);
}

std::string ValueIncrement::getDisplayedValue(std::int32_t upgradedLevel, SignOption signOption) const {
  return NumberFormatter::formatNumber(getValue(upgradedLevel) * displayingMultiplier(), signOption,
                                       NumberFormatter::noText, getPercentageSuffix());
}

// Shows the size of one step, whatever the level or interval.
std::string ValueIncrement::getDisplayedIncrementValue(SignOption signOption) const {
  return NumberFormatter::formatNumber(incrementValue * displayingMultiplier(), signOption, NumberFormatter::noText,
                                       getPercentageSuffix());
}

}  // namespace game
