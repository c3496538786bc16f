#pragma once
// EnemyWood: an enemy that raids the home for wood. While one lives, the extra-enemies loop of a
// round does not bring the round's first group again.
#include "battle/units/Enemy.h"

namespace game {

class EnemyWood : public Enemy {};

}  // namespace game
