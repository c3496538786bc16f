#pragma once
// BotAttackEnemy: a bot that fights enemies.
#include "battle/Combatant.h"

namespace game {

class BotAttackEnemy : public Combatant {};

}  // namespace game
