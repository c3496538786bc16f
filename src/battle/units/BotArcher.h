#pragma once
// BotArcher: the archer building's bot.
#include "battle/units/BotAttackEnemy.h"

namespace game {

class BotArcher : public BotAttackEnemy {};

}  // namespace game
