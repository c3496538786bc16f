#pragma once
// EnemyGold: an enemy that raids the home for gold. While one lives, the extra-enemies loop of a
// round does not bring the round's first group again.
#include "battle/units/Enemy.h"

namespace game {

class EnemyGold : public Enemy {};

}  // namespace game
