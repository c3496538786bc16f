#pragma once
// BotCarpenter: the carpenter building's bot, which repairs.
#include "battle/Combatant.h"

namespace game {

class BotCarpenter : public Combatant {};

}  // namespace game
