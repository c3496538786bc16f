#pragma once
// A cave debuff.
#include "battle/BuffTarget.h"
#include "core/BuffValueFormation.h"

namespace game {

struct DeBuff {
  BuffTarget buffTarget;
  BuffValueFormation buffValueFormation;
};

}  // namespace game
