#pragma once
// BotCarpenter: the carpenter building's bot, which repairs.
#include "battle/Combatant.h"

namespace game {

class BotCarpenter : public Combatant {
 public:
  /// Rebuilds its stats from the ledger (a card or a building upgrade changed them).
  virtual void updateAllStat() {}
};

}  // namespace game
