#pragma once
// A relic buff: a description template and a value that grows with the relic's level.
#include <string>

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
};

}  // namespace game
