#pragma once
// One enemy group of a round.
#include <cstdint>

namespace game {

struct EnemyInRound {
  std::int32_t enemyId = 0;
  std::int32_t count = 0;
};

}  // namespace game
