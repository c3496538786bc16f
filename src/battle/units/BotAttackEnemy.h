#pragma once
// BotAttackEnemy: a bot that fights enemies. The battle controller lists it while it lives.
#include "battle/Combatant.h"

namespace game {

class BotAttackEnemy : public Combatant {
 public:
  /// Rebuilds its stats from the ledger (a card or a building upgrade changed them).
  virtual void updateAllStat() {}
  /// Leaves the controller's list of fighting bots.
  void die() override;
};

}  // namespace game
