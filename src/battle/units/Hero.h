#pragma once
// Hero: the player's unit in a battle. The hero of the running battle is Hero::instance, set when
// the hero wakes and cleared with it.
#include "battle/Combatant.h"
#include "data/config/AssetRef.h"
#include "engine/core/Math.h"

namespace game {

class HeroAsset;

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
  /// The hero's configuration asset; none before its set-up.
  AssetRef<HeroAsset> heroAsset() const;
  /// A fall: a free revive of the hero's own brings it back at once; otherwise the controller
  /// offers the resurrection.
  void die() override;
  /// Pauses the battle (Revive) and runs the resurrection countdown, then restores the hero with
  /// hpRevive, its share of the maximum hp.
  virtual void revive(float hpRevive);

 protected:
  /// Takes a free revive of the hero's own, when it has one; none in the base.
  virtual bool useFreeRevive() { return false; }
  /// Back in the fight with hpRevive of its maximum hp.
  virtual void restoreAfterRevive(float hpRevive);

  void awake() override;
  void onDestroy() override;
};

}  // namespace game
