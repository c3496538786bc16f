#pragma once
// A description whose values grow with an upgrade level.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ValueIncrement.h"

namespace game {

class StringValueIncrement {
 public:
  std::string content;
  std::vector<ValueIncrement> listValue;

  /// content filled with every value's getDisplayedValue(upgradedLevel, signOption).
  std::string getFormattedContent(std::int32_t upgradedLevel, SignOption signOption) const;
  /// The values at upgradedLevel (always Auto), each wrapped in the highlight markup.
  std::string getHighlightedContent(std::int32_t upgradedLevel, std::string_view colorCode,
                                    float highlightScale) const;

 private:
  std::vector<std::string> displayedValues(std::int32_t upgradedLevel, SignOption signOption) const;
};

}  // namespace game
