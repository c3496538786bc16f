#pragma once
// BuildingArcher: the map building that spawns archers.
#include "battle/units/BotArcher.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingArcher : public BotBuilding<BuildingArcher, BotArcher> {
 public:
  static void updateAllStatBotArcher() { updateAllStatBots(); }
};

}  // namespace game
