#pragma once
// Pet: the hero's companion unit; the ledger keeps the pets it spawned.
#include "battle/Combatant.h"

namespace game {

class Pet : public Combatant {};

}  // namespace game
