#pragma once
// One buff of a level-up card.
#include "battle/BuffTarget.h"
#include "core/BuffValueFormation.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuildingType.h"

namespace game {

struct LevelUpBuff {
  BuffTarget buffTarget;
  /// The building kind when the entity is Building.
  BuildingType buildingType = BuildingType::None;
  BuffValueFormation buffValueFormation;
  /// The buff applies only under condition.
  bool hasCondition = false;
  BuffCondition condition;
};

}  // namespace game
