#pragma once
// BuildingZideradev: the map building that spawns Zideradev bots.
#include "battle/units/BotZideradev.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingZideradev : public BotBuilding<BuildingZideradev, BotZideradev> {
 public:
  static void updateAllStatBotZideradev() { updateAllStatBots(); }
};

}  // namespace game
