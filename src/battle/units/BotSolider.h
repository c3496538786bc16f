#pragma once
// BotSolider: the soldier building's bot.
#include "battle/units/BotAttackEnemy.h"

namespace game {

class BotSolider : public BotAttackEnemy {};

}  // namespace game
