/*
 * Fills content with values computed for the level passed in. No level is stored, so one object
 * can describe any number of levels.
 */
#include "core/StringValueIncrement.h"

#include "core/CommonUtils.h"
#include "core/ListExtensions.h"
#include "data/NumberFormatter.h"

namespace game {

std::vector<std::string> StringValueIncrement::displayedValues(std::int32_t upgradedLevel,
                                                               SignOption signOption) const {
  // Capturing by reference is enough, because the texts are all made before this call returns.
  return ListExtensions::extractToArray(listValue, [&](const ValueIncrement& v) {
    return v.getDisplayedValue(upgradedLevel, signOption);
  });
}

std::string StringValueIncrement::getFormattedContent(std::int32_t upgradedLevel, SignOption signOption) const {
  return CommonUtils::FormatString(content, displayedValues(upgradedLevel, signOption));
}

std::string StringValueIncrement::getHighlightedContent(std::int32_t upgradedLevel, std::string_view colorCode,
                                                        float highlightScale) const {
  // highlightScale goes only to the markup; the numbers depend on upgradedLevel alone.
  std::vector<std::string> values = displayedValues(upgradedLevel, SignOption::Auto);
  return CommonUtils::FormatString(content, NumberFormatter::getHighlightedText(colorCode, highlightScale, values));
}

}  // namespace game
