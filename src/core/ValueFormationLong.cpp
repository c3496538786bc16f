/*
 * Formats whole numbers, keeping the scaling exact in integers wherever the product fits.
 */
#include "core/ValueFormationLong.h"

#include "core/CommonTexts.h"
#include "data/NumberFormatter.h"

namespace game {

std::string_view ValueFormationLong::getPercentageSuffix() const {
  return isPercentage ? CommonTexts::percentSuffix : std::string_view();
}

std::string ValueFormationLong::getDisplayedValue(SignOption signOption) const {
  std::int64_t product = 0;
  // On overflow product holds a wrapped number and is ignored. A percentage of 10^17 would need
  // 10^19, past the limit of about 9.22 x 10^18, so doubles are used.
  const double shown = __builtin_mul_overflow(value, displayingMultiplier(), &product)
                           ? static_cast<double>(value) * static_cast<double>(displayingMultiplier())
                           : static_cast<double>(product);
  return NumberFormatter::formatNumber(shown, signOption, NumberFormatter::noText, getPercentageSuffix());
}

}  // namespace game
