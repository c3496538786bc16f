#pragma once
// Hero: the player's unit in a battle. The hero of the running battle is Hero::instance, set when
// the hero wakes and cleared with it.
#include "battle/Combatant.h"

namespace game {

class Hero : public Combatant {
 public:
  /// The hero of the running battle; null until one has woken.
  static Hero* instance();

  /// Heals for a lost bot by the hero's bot-loss recovery buff, when it is above 0.
  virtual void recoveryHpWhenBotDie() {}

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
