#pragma once
// A description whose values are buffs (a flat value or a percentage each).
#include <string>
#include <vector>

#include "battle/BuffValue.h"
#include "core/SignOption.h"

namespace game {

class BuffValueFormation {
 public:
  std::string content;
  std::vector<BuffValue> listValue;

  /// content filled with every buff's text by BuffTextFormatter.
  std::string getFormattedContent(SignOption signOption) const;
  /// The first buff, or (0, 0) for an empty list.
  BuffValue firstValue() const { return listValue.empty() ? BuffValue::zero : listValue[0]; }
};

}  // namespace game
