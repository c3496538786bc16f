#pragma once
// BuildingZideradev: the barracks that recruits umbrella-man bots; cleared with its model at the
// limit.
#include "battle/units/BotBuilding.h"
#include "battle/units/BotZideradev.h"

namespace game {

class BuildingZideradev : public BotBuilding<BuildingZideradev, BotZideradev> {
 public:
  static std::vector<engine::Ref<BotZideradev>>& listBotZideradevSpawned() { return listBot(); }
  static void removeDeadBotZideradev(const BotZideradev& bot) { removeDeadBot(bot); }
  /// Changes nothing.
  static void updateAllStatBotZideradev() { updateAllStatBots(); }

 protected:
  bool isFightingBarracks() const override { return true; }
};

}  // namespace game
