#pragma once
// PlayerBot: a ledger without meta-progression buffs that spawns neither hero nor pets. Its outer
// table is an empty one, so its reads answer (0, 0) like every other ledger's.
#include "battle/Player.h"

namespace game {

class PlayerBot : public Player {
 public:
  void initOutterBuff() override { outterBuff.emplace(); }
};

}  // namespace game
