#pragma once
// ZombieHand: the buried hand raised near the hero by MetaSpawningZombieHand. It never moves (its
// chase only turns it to face the hero), shoots with its ranged weapon whenever it has a target,
// the shot leaving 0.3 battle seconds into the attack clip. It never enters the controller's enemy
// list, so it is never enraged, neither holds up a round nor counts for the win, and its death
// pays nothing.
#include "battle/units/Enemy.h"

namespace game {

class ZombieHand : public Enemy {
 public:
  /// The enemy id of every hand.
  static constexpr int enemyID = 111;
  /// Battle seconds from the attack clip's start to the shot.
  static constexpr float ATTACK_DELAY = 0.3f;

  /// A target is enough: the ranged weapon finds what it shoots at.
  bool validateBeforeAttacking(int weaponIndex) override { return Combatant::validateBeforeAttacking(weaponIndex); }
  /// The attack clip, and the shot ATTACK_DELAY battle seconds later.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  /// OnEnemyDieEvent, the death effect and back to the spawner's pool: no die clip, no gold, no
  /// quest step and no win.
  void die() override;
  bool checkCanBeMoved() override { return false; }
};

}  // namespace game
