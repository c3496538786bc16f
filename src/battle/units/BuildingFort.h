#pragma once
// BuildingFort: the turret of the battle map. A slot that, once built, shoots projectiles at the
// enemies inside its weapon's detection trigger: it is an IAttacker, so the battle core's attacker
// module drives its weapon (a WeaponRangedFort) like a unit's, and its stat answers read the
// building buffs of the ledger, which lists the forts completed with logs.
//
// It carries its own no-marker effect holder (made from the holder template when it wakes and
// stepped once per battle frame), through which flags raise its attack speed.
//
// Template: the object with its slot parts (MapBuilding), a "Life" child with the damageable
// module, an AttackerModule child whose weapon child carries the WeaponRangedFort, its detection
// trigger and a TriggerBody2D of its own (so its contacts never reach the slot's hooks), and a
// BuildingModeler whose model holds a BuildingAnimationModel.
#include <limits>

#include "battle/EffectStat.h"
#include "battle/NonMarkerEffectType.h"
#include "battle/TargetLookup.h"
#include "battle/units/MapBuilding.h"
#include "engine/core/Ref.h"

namespace game {

class AttackerModule;
class EffectBehaviourNonMarker;
class ItemNode;
enum class EffectAction : std::int32_t;

class BuildingFort : public MapBuilding, public IAttacker {
 public:
  /// Relics whose conditions scale the home-lost-hp and the hero-lost-hp attack buffs.
  static constexpr int homeLostHpRelicId = 23;
  static constexpr int lostHpRelicId = 25;

  /// Shows its positive child while the fort is Built, its negative one otherwise.
  engine::Ref<ItemNode> nodeBuildComsuming;

  // Kept values nothing in the fort's flow sets or reads.
  float attackRange = 0;
  float attackSpeed = 0;
  int projectileCount = 0;
  float nextAttackTime = std::numeric_limits<float>::lowest();
  float attackCooldown() const { return attackSpeed != 0 ? 1 / attackSpeed : std::numeric_limits<float>::max(); }

  // ---- Set-up and construction -----------------------------------------------------------------
  /// The base's set-up, then the attacker module among the children and its weapons.
  void initOnce() override;
  /// The base's re-arm, then the weapons'.
  void onSpawned() override;
  /// At exactly poured / cost = 1: Built, half of the maximum hit points added, listed in the
  /// ledger, model loaded.
  void actionOnComsuming() override;
  /// The slot's unlock, then Built at once with its model: not listed, no half-hp step.
  void unlockedBuilding() override;
  /// The slot's fall (model cleared, re-armed 0.3 s later), then Comsuming and off the ledger's list.
  void destroy() override;
  /// Heals every listed fort to full, only for a fort whose own type is All.
  void recoveryFullHp() override;
  void updateNodeBuildConsuming(BuildingState state);

  // ---- Effects ---------------------------------------------------------------------------------
  /// Passes the timed effect to the fort's holder; false without one or when the effect refuses.
  bool applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat);
  EffectBehaviourNonMarker* effectBehaviour() const { return effectBehaviour_.get(); }
  /// A FortAttackSpeed change rebuilds weapon 0's attack speed at once; others are ignored.
  void onEffectActivationChanged(NonMarkerEffectType effectType, EffectAction action);
  /// The building's tick, then the fort's effects.
  void tickFrame() override;

  // ---- Buff terms (percents, computed afresh, no side effects) ----------------------------------
  /// The ledger's ranged-attack percent for forts, the home-lost-hp and the hero-lost-hp terms.
  virtual float getAttackBuff() const;
  /// The level-up HomeFullHp attack percent while the home's life is full, else 0.
  float getHomeFullHpAttackBuff() const;
  float getHomeLostHpAttackBuff() const;
  float getLostHpAttackBuff() const;
  /// The level-up RequireCount attack-speed percent once per listed fort.
  float getFortCountAttackSpeedBuff() const;
  /// 1 for grades 0, 1 and 7 or more; the grade for 2 to 6.
  int getProjectileCount() const;
  /// Heals by the ledger's recovery percent for forts while not full.
  void updateHpAfterKillEnemy();

  // ---- IAttacker --------------------------------------------------------------------------------
  AttackerModule* attackerModule() const override { return attackerModule_.get(); }
  void setAttackerModule(AttackerModule* module) override;
  IDamageable* attackingTarget() const override { return attackingTarget_.get(); }
  void setAttackingTarget(IDamageable* target) override { attackingTarget_ = DamageableRef(target); }
  bool isWeaponEnabled(int) override { return true; }
  void rebuildWeaponStatSet(int weaponIndex) override;
  /// Exactly while Built.
  bool validateBeforeAttacking(int) override { return buildingState == BuildingState::Built; }
  /// Weapon 0's stats rebuilt, the attack animation, then the callback at once.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  float getExtraTargetingDamageBuff(IDamageable*) override { return 0; }
  /// The kill heal, which waits on the session's answer whether the hit killed.
  void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) override;
  /// (the saved level's and grade's attack power, 0).
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  float getFixedWeaponMovSpeed(int) override { return 0; }
  float getFixedCritRate(int) override { return 0; }
  float getFixedCritDamage(int) override { return 0; }
  float getFixedAttackSpeed(int) override { return 0; }
  float getFixedWeaponSize(int) override { return 0; }
  float getFixedAttackRange(int) override { return 0; }
  int getFixedWeaponPenetration(int) override { return 0; }
  int getFixedProjectileCount(int) override { return getProjectileCount(); }
  float getFixedProjectileDuration(int) override { return 0; }
  float getFixedDamageBuffSelf(int) override { return 0; }
  /// getAttackBuff + the home-full-hp term.
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicWeaponMovSpeed(int) override { return 0; }
  float getDynamicCritRate(int) override { return 0; }
  float getDynamicCritDamage(int) override { return 0; }
  /// The ledger's attack-speed percent for forts + the fort-count term + the FortAttackSpeed effect.
  float getDynamicAttackSpeed(int weaponIndex) override;
  float getDynamicWeaponSize(int) override { return 0; }
  float getDynamicAttackRange(int) override { return 0; }
  int getDynamicWeaponPenetration(int) override { return 0; }
  /// The ledger's projectile-count value for forts, truncated.
  int getDynamicProjectileCount(int weaponIndex) override;
  float getDynamicProjectileCountPercent(int) override { return 0; }
  float getDynamicProjectileDuration(int) override { return 0; }
  float getDynamicDamageBuffSelf(int) override { return 0; }
  float getFixedWeaponKnockback(int) override { return 0; }
  float getDynamicWeaponKnockback(int) override { return 0; }

 protected:
  void awake() override;

 private:
  void traceBuilt(bool listed) const;

  engine::Ref<AttackerModule> attackerModule_;
  DamageableRef attackingTarget_;
  engine::Ref<EffectBehaviourNonMarker> effectBehaviour_;
};

}  // namespace game
