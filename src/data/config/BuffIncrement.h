#pragma once
// A buff whose value grows with an upgrade level.
#include "battle/BuffTarget.h"
#include "core/ValueIncrement.h"

namespace game {

struct BuffIncrement {
  BuffTarget target;
  ValueIncrement buffValue;
  bool isShortDesc = false;

  BuffIncrement() = default;
  BuffIncrement(BuffTarget target_, ValueIncrement buffValue_) : target(target_), buffValue(buffValue_) {}
};

}  // namespace game
