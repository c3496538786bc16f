#pragma once
// EnemyWood: a zombie that raids the home. It goes for the home while the hero stands √300 or
// more from it and turns back to the hero when the hero comes nearer, keeping its choice in
// between; it walks on into the home and damages it only at its attack clip's hit marks. While
// one lives, the extra-enemies loop of a round does not bring the round's first group again.
#include "battle/units/Enemy.h"

namespace game {

class EnemyWood : public Enemy {
 public:
  /// The squared hero-to-home distance from which the enemy raids the home.
  static constexpr float RAID_DISTANCE_SQUARED = 300.0f;

  /// A collider of the home (building tag) is inside the enemy's trigger.
  bool isCollidingHome() const { return isCollidingHome_; }

  /// The plain test, or touching the home while raiding it.
  bool validateBeforeAttacking(int weaponIndex) override;

 protected:
  /// The plain chase, then the switch between hero and home; every frame OnEnemyMoveToTarget.
  void updateChase() override;
  /// The default weapon's hit on the home, while touching it and raiding it.
  void onAttackHitEvent() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool isCollidingHome_ = false;
};

}  // namespace game
