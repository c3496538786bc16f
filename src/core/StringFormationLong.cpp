/*
 * Fills content with the display texts of the whole-number values, plain or highlighted, from one
 * shared conversion.
 */
#include "core/StringFormationLong.h"

#include "core/CommonUtils.h"
#include "core/ListExtensions.h"
#include "data/NumberFormatter.h"

namespace game {

std::vector<std::string> StringFormationLong::displayedValues() const {
  return ListExtensions::extractToArray(
      listValue, [](const ValueFormationLong& v) { return v.getDisplayedValue(SignOption::Auto); });
}

// Every entry is handled alike here; the percent text appears only for those whose own
// isPercentage is set.
std::string StringFormationLong::getFormattedContentPercentage() const {
  return CommonUtils::FormatString(content, displayedValues());
}

std::string StringFormationLong::getHighlightedContent(std::string_view colorCode) const {
  std::vector<std::string> values = displayedValues();
  return CommonUtils::FormatString(content, NumberFormatter::getHighlightedText(colorCode, values));
}

}  // namespace game
