#pragma once
// EnemyGold: the gold raider. It raids the home exactly as EnemyWood does; the battle controller
// tells the two apart by class.
#include "battle/units/EnemyWood.h"

namespace game {

class EnemyGold : public EnemyWood {};

}  // namespace game
