/*
 * Looks up the enclosing BuildingFort once on waking, inactive parents included, and keeps a
 * reference for fort().
 */
#include "battle/units/RangeFortBuilding.h"

#include "battle/units/BuildingFort.h"

namespace game {

void RangeFortBuilding::awake() {
  BuildingFort* found = object().getComponentInParent<BuildingFort>(engine::Search::IncludeInactive);
  fort_ = found ? engine::Ref<BuildingFort>(*found) : engine::Ref<BuildingFort>();
}

}  // namespace game
