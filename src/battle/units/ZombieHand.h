#pragma once
// ZombieHand: the buried hand raised near the hero by MetaSpawningZombieHand. It is an enemy of
// its own kind: it never enters the controller's enemy list, so it neither holds up a round nor
// counts for the win.
#include "battle/units/Enemy.h"

namespace game {

class ZombieHand : public Enemy {
 public:
  /// The enemy id of every hand.
  static constexpr int enemyID = 111;

  /// Publishes OnEnemyDieEvent and goes back to the spawner's pool.
  void die() override;
};

}  // namespace game
