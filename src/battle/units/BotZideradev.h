#pragma once
// BotZideradev: the Zideradev building's bot.
#include "battle/Combatant.h"

namespace game {

class BotZideradev : public Combatant {
 public:
  /// Rebuilds its stats from the ledger (a card or a building upgrade changed them).
  virtual void updateAllStat() {}
};

}  // namespace game
