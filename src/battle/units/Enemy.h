#pragma once
// Enemy: a unit that attacks the player's side. Spawned and returned by the battle controller, one
// pool per enemy id.
#include "battle/Combatant.h"

namespace game {

class Enemy : public Combatant {
 public:
  /// The id of the enemy asset it was spawned with; 0 before its first spawn.
  int enemyId() const;
  /// Leaves the battle through the controller's pool and publishes OnEnemyDieEvent; then a boss,
  /// or the last enemy of a boss round, asks the controller for the win.
  void die() override;
  /// The enemy is a boss; the boss kinds say so.
  virtual bool isBoss() const { return false; }
  /// Where the kill's drops start: the enemy's position.
  virtual engine::Vector3 dropPosition() const;
  /// Marks the enemy enraged; the enemies' own kinds add the look and the enraged stats.
  virtual void Enrage() { isEnraged = true; }
  /// Enrage has been called since the enemy last spawned.
  bool isEnraged = false;

 protected:
  /// A fresh spawn is calm again.
  void onSpawned() override;
};

}  // namespace game
