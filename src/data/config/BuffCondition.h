#pragma once
// When a conditional buff holds, with its threshold or amount.
#include "core/ValueFormation.h"
#include "data/config/BuffConditionType.h"

namespace game {

struct BuffCondition {
  BuffConditionType conditionType = BuffConditionType::None;
  ValueFormation valueFormation;
};

}  // namespace game
