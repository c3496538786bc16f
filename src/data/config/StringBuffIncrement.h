#pragma once
// A relic buff: a description template and a value that grows with the relic's level.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/BuffTarget.h"
#include "core/ValueIncrement.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuildingType.h"

namespace game {

struct StringBuffIncrement {
  std::string content;
  BuffTarget target;
  BuildingType buildingType = BuildingType::None;
  ValueIncrement buffValue;
  bool hasCondition = false;
  BuffCondition condition;

  /// content filled with two highlighted values (scale 1): with a condition, the condition's value
  /// without sign and the buff value at the level as it is; without, the buff value at the level
  /// without sign and an empty second value (the bare markup).
  std::string getHighlightFormattedContentPercentage(std::int32_t levelUpgrade, std::string_view colorCode) const;
};

}  // namespace game
