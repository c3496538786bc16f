#pragma once
// A description: a format text with numbered placeholders ({0}, {1}, ...) and the values that
// fill them, in order.
#include <string>
#include <string_view>
#include <vector>

#include "core/ValueFormation.h"

namespace game {

class StringFormation {
 public:
  std::string content;
  std::vector<ValueFormation> listValue;

  /// content filled with every value's getDisplayedValue(Auto).
  std::string getFormattedContent() const;
  /// The same values, each wrapped in the highlight markup of colorCode at scale 1.
  std::string getHighlightedContentPercentage(std::string_view colorCode) const;
  /// The first entry's value, or 0 for an empty list.
  float firstValue() const { return listValue.empty() ? 0.f : listValue[0].value; }
  /// The second entry's value, or 0 for fewer than two entries.
  float secondValue() const { return listValue.size() < 2 ? 0.f : listValue[1].value; }

 private:
  std::vector<std::string> displayedValues() const;
};

}  // namespace game
