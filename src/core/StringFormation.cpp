/*
 * Turns the values into display texts and fills them into content; both public methods share
 * displayedValues, so they differ only in the highlight markup.
 */
#include "core/StringFormation.h"

#include "core/CommonUtils.h"
#include "core/ListExtensions.h"
#include "data/NumberFormatter.h"

namespace game {

std::vector<std::string> StringFormation::displayedValues() const {
  return ListExtensions::extractToArray(listValue,
                                        [](const ValueFormation& v) { return v.getDisplayedValue(SignOption::Auto); });
}

std::string StringFormation::getFormattedContent() const {
  return CommonUtils::FormatString(content, displayedValues());
}

std::string StringFormation::getHighlightedContentPercentage(std::string_view colorCode) const {
  // Formatting comes first, so the markup wraps the finished text, percent suffix included.
  std::vector<std::string> values = displayedValues();
  return CommonUtils::FormatString(content, NumberFormatter::getHighlightedText(colorCode, values));
}

}  // namespace game
