#pragma once
// Hero: the unit the player steers. Each battle frame it takes its direction from the joystick,
// moves while its probe stands inside the walk area and clear of trees, and pours the ledger's logs
// into the first building slot its body stands in. Its blade ring (weapon 0) and ranged weapon
// (weapon 1) fight on their own; its stat answers read the run's buffs. It heals and bleeds once a
// battle second, and when it dies a relic may revive it at once, else the revive popup opens.
//
// The hero of the running battle is Hero::instance, set when the hero wakes and cleared with it.
#include <memory>
#include <vector>

#include "battle/Combatant.h"
#include "battle/StatBuilder.h"
#include "battle/WeaponStat.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class HeroAsset;
class MapBuilding;

class Hero : public Combatant, public IEventListener<OnEnemyDieEvent> {
 public:
  /// The share of a slot's cost poured per battle second, before buffs.
  static constexpr float LOG_CONSUMING_SPEED = 0.2f;
  static constexpr int WEAPON_INDEX_MELEE = 0;
  static constexpr int WEAPON_INDEX_RANGED = 1;
  /// Seconds of engine time a revived hero stands at zero hit points before it is re-armed, then
  /// battle seconds of invincibility.
  static constexpr float REVIVE_INVINCIBLE_DURATION = 5;
  static constexpr float REVIVE_TOAST_DURATION = 1.5f;

  /// The hero of the running battle; null until one has woken.
  static Hero* instance();

  /// The share of a slot's cost paid per second: (1 + the building cooldown buff) x 0.2.
  StatBuilder logConsumingSpeed;
  /// Written by every enemy whose target state changes; the last one wins.
  bool isEnemyAttackingBuilding = false;
  /// The relic revive may still be used; set again at every spawn.
  bool freeReviveReady = false;
  /// The probe is inside the walk area.
  bool isInsideWalkArea = false;
  /// The probe touches a tree (a flag, not a count).
  bool isTouchingTree = false;
  /// The building slots the body touches, in order of entry.
  std::vector<engine::Ref<MapBuilding>> contactedSlots;

  bool isNearBonfire() const { return isNearBonfire_; }
  bool isNearWall() const { return isNearWall_; }
  /// The hero's configuration; none before its set-up.
  std::shared_ptr<const HeroAsset> heroAsset() const;
  /// The world position of the hero's centre point.
  virtual engine::Vector3 currentPosition() const;
  /// 1 - the life's hp share, in [0, 1].
  virtual float getLostHpPercent() const;
  bool isFullHp() const;

  // ---- Heals, hits and revive -------------------------------------------------------------------
  /// Heals for a lost bot by the outer (Hero, Recovery, Died) percent of the max hp.
  virtual void recoveryHpWhenBotDie();
  /// The outer (Hero, Recovery, Died) percent.
  virtual float botLossRecoveryPercent() const;
  /// Heals by the outer (Hero, Recovery, OnHit) value when a wall segment is hit.
  void recoveryHpWhenWallTakeDamage();
  /// Loses percent x max hp; reaching zero kills.
  void reduceHpPercent(float percent);
  /// Heals by amount unless full or amount is 0, with a floating heal number at the centre.
  void healHp(const BigNumber& amount);
  /// Pauses the battle for the revive countdown, then shows the hero for its invincibility wait.
  /// The share is accepted and not used: the hero always comes back at full hit points.
  virtual void revive(float hpRevive);

  // ---- Flags set by the map ---------------------------------------------------------------------
  /// Stores the flag and rebuilds the blade ring's turning speed at once.
  void setHeroNearBonfire(bool isNear);
  void setEnemyAttackingBuilding(bool isAttacking) { isEnemyAttackingBuilding = isAttacking; }
  void rebuildWeaponStat(int weaponIndex, WeaponStatType weaponStatType, bool applyChangeImmediately);

  // ---- Stat answers -----------------------------------------------------------------------------
  bool isWeaponEnabled(int weaponIndex) override;
  void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) override;
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicWeaponMovSpeed(int weaponIndex) override;
  float getDynamicAttackSpeed(int weaponIndex) override;
  float getDynamicWeaponSize(int weaponIndex) override;
  int getDynamicProjectileCount(int weaponIndex) override;
  float getDynamicProjectileCountPercent(int weaponIndex) override;
  float getFixedWeaponKnockback(int weaponIndex) override;
  float getDynamicWeaponKnockback(int weaponIndex) override;
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  void die() override;
  BuffValueBigNumber getFixedMaxHp() override;
  float getFixedDamageReduction() override;
  float getDynamicMaxHp() override;
  float getDynamicDamageReduction() override;
  float getDynamicMovSpeedPercent() override;
  bool checkCanBeMoved() override { return isInsideWalkArea && !isTouchingTree; }
  void setHitting(bool isHitting) override;
  void onNonMarkerEffectChanged(NonMarkerEffectType effectType, EffectAction action) override;
  void onContactEnterHook(engine::Collider2D& collider) override;
  void onContactExitHook(engine::Collider2D& collider) override;
  std::string modelAssetKey() const override;

  /// The attack bonus of the bonfire, the fighting soldiers and the logs held.
  float getAttackBuff() const;
  /// The variant's own bonus: the percent of its asset's first formation value.
  float ownBonus() const;

  void onEvent(OnEnemyDieEvent e) override;

 protected:
  /// The configuration as a hero's, without a reference count.
  const HeroAsset* heroConfig() const;
  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;
  void initOnce() override;
  void onSpawned() override;
  void tickFrame() override;
  void refreshHook() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  /// Moving regeneration, then the drain outside the walk area.
  void heroSecondStep();
  /// The stick's direction into the movement module.
  void steer();
  /// One battle frame of pouring logs into the first contacted slot.
  void transferLogs();

 private:
  bool isMovingNow() const;
  void createMovementProbe();
  void enterSlot(engine::Collider2D& collider);
  void leaveSlot(engine::Collider2D& collider);
  /// Shown at zero hit points, then re-armed with invincibility after the wait.
  engine::Routine eternalTime(float duration);
  void showAfterCountdown();

  bool isNearBonfire_ = false;
  bool isNearWall_ = false;
};

}  // namespace game
