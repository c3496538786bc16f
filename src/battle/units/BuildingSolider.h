#pragma once
// BuildingSolider: the map building that spawns soldiers.
#include "battle/units/BotSolider.h"
#include "battle/units/BotBuilding.h"

namespace game {

class BuildingSolider : public BotBuilding<BuildingSolider, BotSolider> {
 public:
  static void updateAllStatBotSoliders() { updateAllStatBots(); }
  /// Whether a living soldier is fighting: it has an enemy to attack.
  static bool checkBotSoliderIsAttacking() {
    for (const engine::Ref<BotSolider>& b : listBot())
      if (const BotSolider* bot = b.get(); bot && bot->attackingTarget()) return true;
    return false;
  }
};

}  // namespace game
