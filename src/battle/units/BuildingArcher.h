#pragma once
// BuildingArcher: the barracks that recruits archer bots; cleared with its model at the limit.
#include "battle/units/BotArcher.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingArcher : public BotBuilding<BuildingArcher, BotArcher> {
 public:
  static std::vector<engine::Ref<BotArcher>>& listBotArcherSpawned() { return listBot(); }
  static void removeDeadBotArcher(const BotArcher& bot) { removeDeadBot(bot); }
  /// Changes nothing.
  static void updateAllStatBotArcher() { updateAllStatBots(); }

 protected:
  bool isFightingBarracks() const override { return true; }
};

}  // namespace game
