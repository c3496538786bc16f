#pragma once
// BotZideradev: the Zideradev building's bot.
#include "battle/Combatant.h"

namespace game {

class BotZideradev : public Combatant {};

}  // namespace game
