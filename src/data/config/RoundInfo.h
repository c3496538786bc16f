#pragma once
// One round of a stage.
#include <cstdint>
#include <vector>

#include "data/config/EnemyInRound.h"

namespace game {

struct RoundInfo {
  /// This round brings a boss.
  bool roundBoss = false;
  /// Enemy id of the boss.
  std::int32_t bossId = 0;
  /// The enemy groups in spawn order.
  std::vector<EnemyInRound> listEnemyInRound;
};

}  // namespace game
