#pragma once
// BuildingGoldMine: a gold mine on the map; the ledger lists the standing ones.
#include "battle/units/MapBuilding.h"

namespace game {

class BuildingGoldMine : public MapBuilding {};

}  // namespace game
