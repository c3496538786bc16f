/*
 * Turns a stored number into its shown text, scaling before formatting: 0.15 as a percentage is
 * formatted as 15 plus the suffix.
 */
#include "core/ValueFormation.h"

#include <cmath>
#include <limits>

#include "core/CommonTexts.h"
#include "data/NumberFormatter.h"

namespace game {

std::string_view ValueFormation::getPercentageSuffix() const {
  return isPercentage ? CommonTexts::percentSuffix : std::string_view();
}

std::int32_t ValueFormation::valueInt() const {
  // NaN fails both comparisons below, so it must be caught before the cast, which is undefined for
  // NaN and out-of-range values.
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.f) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string ValueFormation::getDisplayedValue(SignOption signOption) const {
  return NumberFormatter::formatNumber(value * displayingMultiplier(), signOption, NumberFormatter::noText,
                                       getPercentageSuffix());
}

}  // namespace game
