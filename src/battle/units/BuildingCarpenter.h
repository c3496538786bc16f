#pragma once
// BuildingCarpenter: the map building that spawns repairing carpenters.
#include "battle/units/BotCarpenter.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingCarpenter : public BotBuilding<BuildingCarpenter, BotCarpenter> {
 public:
  static void updateAllStatBotCarpenter() { updateAllStatBots(); }
};

}  // namespace game
