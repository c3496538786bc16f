#pragma once
// Hero: the player's unit in a battle. The hero of the running battle is Hero::instance, set when
// the hero wakes and cleared with it.
#include "battle/Combatant.h"
#include "engine/core/Math.h"

namespace game {

class Hero : public Combatant {
 public:
  /// The hero of the running battle; null until one has woken.
  static Hero* instance();

  /// The world position of the hero's centre point.
  virtual engine::Vector3 currentPosition() const;
  /// The missing share of the hero's maximum hit points (0 at full health, 1 at none).
  virtual float getLostHpPercent() const { return 0; }

  /// Heals for a lost bot by the hero's bot-loss recovery buff, when it is above 0.
  virtual void recoveryHpWhenBotDie();
  /// The share of the maximum hp the hero regains for each lost bot; 0 in the base.
  virtual float botLossRecoveryPercent() const { return 0; }
  /// Pauses the battle and runs the resurrection countdown, then restores the hero with hpRevive.
  virtual void revive(float hpRevive) { (void)hpRevive; }

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
