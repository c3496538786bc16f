#pragma once
// BuildingSolider: the barracks that recruits soldier bots. At the limit it keeps its model and
// only redraws its slot.
#include "battle/units/BotBuilding.h"
#include "battle/units/BotSolider.h"

namespace game {

class BuildingSolider : public BotBuilding<BuildingSolider, BotSolider> {
 public:
  static std::vector<engine::Ref<BotSolider>>& listBotSoliderSpawned() { return listBot(); }
  static void removeDeadBotSolider(const BotSolider& bot) { removeDeadBot(bot); }
  /// Changes nothing.
  static void updateAllStatBotSoliders() { updateAllStatBots(); }
  /// Whether a listed soldier has an enemy in range (every soldier answers yes): the hero's
  /// on-hit attack card asks it.
  static bool checkBotSoliderIsAttacking() {
    for (const engine::Ref<BotSolider>& b : listBot())
      if (const BotSolider* bot = b.get(); bot && bot->checkHasEnemyInRanged()) return true;
    return false;
  }
  void destroy() override { destroyKeepingModel(); }

 protected:
  bool isFightingBarracks() const override { return true; }
};

}  // namespace game
