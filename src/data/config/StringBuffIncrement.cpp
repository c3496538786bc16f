/*
 * Builds a relic buff's description by collecting two value texts, highlighting them in the given
 * color and filling the template with them.
 */
#include "data/config/StringBuffIncrement.h"

#include <vector>

#include "core/CommonUtils.h"
#include "data/NumberFormatter.h"

namespace game {

std::string StringBuffIncrement::getHighlightFormattedContentPercentage(std::int32_t levelUpgrade,
                                                                        std::string_view colorCode) const {
  // Both branches supply two entries, so a template that names a second value has one even without
  // a condition.
  std::vector<std::string> values;
  if (hasCondition)
    values = {condition.valueFormation.getDisplayedValue(SignOption::Never),
              buffValue.getDisplayedValue(levelUpgrade, SignOption::Auto)};
  else
    values = {buffValue.getDisplayedValue(levelUpgrade, SignOption::Never), std::string()};
  return CommonUtils::FormatString(content, NumberFormatter::getHighlightedText(colorCode, values));
}

}  // namespace game
