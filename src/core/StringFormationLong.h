#pragma once
// A description whose values are whole numbers.
#include <string>
#include <string_view>
#include <vector>

#include "core/ValueFormationLong.h"

namespace game {

class StringFormationLong {
 public:
  std::string content;
  std::vector<ValueFormationLong> listValue;

  /// content filled with every value's getDisplayedValue(Auto).
  std::string getFormattedContentPercentage() const;
  /// The same values, each wrapped in the highlight markup of colorCode at scale 1.
  std::string getHighlightedContent(std::string_view colorCode) const;

 private:
  std::vector<std::string> displayedValues() const;
};

}  // namespace game
