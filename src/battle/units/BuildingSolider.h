#pragma once
// BuildingSolider: the map building that spawns soldiers.
#include "battle/units/BotSolider.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingSolider : public BotBuilding<BuildingSolider, BotSolider> {
 public:
  static void updateAllStatBotSoliders() { updateAllStatBots(); }
};

}  // namespace game
