#pragma once
// The buff a map flag gives.
#include "battle/BuffTarget.h"
#include "core/BuffValueFormation.h"
#include "data/config/BuildingType.h"

namespace game {

struct FlagBuff {
  BuffTarget buffTarget;
  BuildingType buildingType = BuildingType::None;
  BuffValueFormation buffValueFormation;
};

}  // namespace game
