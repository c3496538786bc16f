#pragma once
// BuildingCarpenter: the barracks that recruits carpenter bots. At the limit it keeps its model and
// only redraws its slot; its bots leave its list themselves when they die.
#include "battle/units/BotBuilding.h"
#include "battle/units/BotCarpenter.h"

namespace game {

class BuildingCarpenter : public BotBuilding<BuildingCarpenter, BotCarpenter> {
 public:
  static std::vector<engine::Ref<BotCarpenter>>& listBotCarpenterSpawned() { return listBot(); }
  static void removeDeadBotCarpenter(const BotCarpenter& bot) { removeDeadBot(bot); }
  /// Changes nothing.
  static void updateAllStatBotCarpenter() { updateAllStatBots(); }
  void destroy() override { destroyKeepingModel(); }

 protected:
  bool isFightingBarracks() const override { return false; }
};

}  // namespace game
