#pragma once
// A buff with its value, as research and talents give it.
#include "battle/BuffTarget.h"
#include "core/ValueFormation.h"

namespace game {

struct BuffFormation {
  BuffTarget target;
  ValueFormation buffValue;
  bool isShortDesc = false;

  BuffFormation() = default;
  BuffFormation(BuffTarget target_, ValueFormation buffValue_) : target(target_), buffValue(buffValue_) {}
  BuffFormation(BuffTarget target_, float value, bool isPercentage)
      : target(target_), buffValue(value, isPercentage) {}
};

}  // namespace game
