#pragma once
// Combatant: the base of every fighting unit (hero, pets, bots, enemies, bosses, zombie hands), a
// component on the unit's root object. It owns the three modules found among its children
// (movement, damageable, attacker), its timed effects, its animated model and the targets its
// detector reports, and answers every owner question neutrally; subclasses override the answers.
//
// Set-up has two steps: initOnce once per pooled object, onSpawned at every spawn; setData(asset)
// drives both. While enabled the unit ticks with the battle clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/CombatantInterfaces.h"
#include "battle/EffectStat.h"
#include "battle/FrameCallbackList.h"
#include "battle/NonMarkerEffectType.h"
#include "battle/TargetLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class TrackHandle;
struct SkeletonEvent;
}  // namespace engine

namespace game {

class AttackerModule;
class CharacterSkeletonPlayer;
class CombatantAsset;
class DamageableModule;
class EffectBehaviourNonMarker;
class ISortingOrderTarget;
class LifeBigNumber;
class MovementModule;
class MovementProbeBehaviour;
class Player;
class WeaponBigNumber;
enum class DamageableStatType : std::int32_t;
enum class EffectAction : std::int32_t;
enum class MovementStatType : std::int32_t;

class Combatant : public engine::Behaviour,
                  public IAttacker,
                  public IDamageable,
                  public IMovable,
                  public ITargetDetectorOwner {
 public:
  /// The knockback effect's value falls by this much per battle second.
  static constexpr float KNOCKBACK_DECAY_SPEED = 12.0f;
  /// Seconds every knockback lasts at most.
  static constexpr float KNOCKBACK_DURATION = 1.0f;

  Combatant();
  ~Combatant() override;

  // ---- Template and state -----------------------------------------------------------------------
  /// The model container; its first child receives the model (set on the template).
  engine::Ref<engine::Transform> scaler;
  /// The unit's own collider touches the base area.
  bool isNearBase = false;
  /// The probe ahead of the unit; only subclasses create one (the hero does).
  engine::Ref<MovementProbeBehaviour> movementProbe;
  /// The configuration of the current spawn.
  std::shared_ptr<const CombatantAsset> asset;
  /// initOnce has run.
  bool isInitialized = false;
  /// Battle time at which refreshHook runs next.
  float nextSecondTime = 0;
  /// Its value is replaced at each knockback.
  EffectStat knockbackEffectStat;

  /// Stores the asset; the first time only, initOnce; then, every time, onSpawned.
  virtual void setData(std::shared_ptr<const CombatantAsset> newAsset);

  /// Applies a timed effect by the record's stacking rule; false when refused.
  bool applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat);
  /// The unit's timed effects; none before initOnce.
  EffectBehaviourNonMarker* effectBehaviour() const { return effectBehaviour_.get(); }

  CharacterSkeletonPlayer* characterPlayer() const { return characterPlayer_.get(); }
  /// Targets the detector reported, in entry order; entries may be gone or dead.
  const std::vector<DamageableRef>& listDetectedTarget() const { return listDetectedTarget_; }
  const std::vector<ISortingOrderTarget*>& listSortingTarget() const { return listSortingTarget_; }
  /// The damageable module's life; none before initOnce.
  LifeBigNumber* life() const;
  /// The attacker module's first weapon, or none.
  WeaponBigNumber* getDefaultWeapon() const;
  /// The main player's battle ledger.
  static Player* player();
  static float getGameTime();
  static float getGameDeltaTime();
  /// The multiplier of the relic id's condition for targetKey.
  static float getMultiplierBuff(int id, std::string_view targetKey);

  void rebuildLifeStatSet(DamageableStatType statType);
  void rebuildMovementStatSet(MovementStatType statType);

  // ---- IContextHolder / IDamageable -------------------------------------------------------------
  engine::Transform& context() const override { return object().transform(); }
  /// The unit's own transform while none is set.
  engine::Transform* centerPoint() const override;
  void setCenterPoint(engine::Transform* point) override;
  DamageableModule* damageableModule() const override { return damageableModule_; }
  void setDamageableModule(DamageableModule* module) override { damageableModule_ = module; }
  float getExtraReceivingDamageBuff(IAttacker* attacker) override;
  /// True exactly while the Invincible effect is not active.
  bool validateBeforeTakeDamage(IAttacker* attacker, const DamageData& damageData) final;
  /// Knockback; subclasses that override it call the base.
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  /// The die animation and the hero's heal for a lost bot. Subclasses call the base first, then
  /// pool or hide themselves.
  void die() override;
  BuffValueBigNumber getFixedMaxHp() override { return BuffValueBigNumber::zero; }
  BuffValue getFixedDefensePoint() override { return BuffValue::zero; }
  float getFixedDamageReduction() override { return 0; }
  float getFixedRecovery() final { return 0; }
  float getDynamicMaxHp() override { return 0; }
  float getDynamicDefensePoint() override { return 0; }
  float getDynamicDamageReduction() override { return 0; }
  float getDynamicRecovery() final { return 0; }

  // ---- IAttacker --------------------------------------------------------------------------------
  AttackerModule* attackerModule() const override { return attackerModule_; }
  void setAttackerModule(AttackerModule* module) override { attackerModule_ = module; }
  /// None once the target is gone.
  IDamageable* attackingTarget() const override { return attackingTarget_.get(); }
  void setAttackingTarget(IDamageable* target) override { attackingTarget_ = DamageableRef(target); }
  bool isWeaponEnabled(int /*weaponIndex*/) override { return true; }
  void rebuildWeaponStatSet(int weaponIndex) override;
  /// True exactly when there is a target.
  bool validateBeforeAttacking(int /*weaponIndex*/) override { return attackingTarget() != nullptr; }
  /// Runs callback at once.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  float getExtraTargetingDamageBuff(IDamageable* /*target*/) override { return 0; }
  void onDamageDealt(int /*weaponIndex*/, IDamageable* /*target*/, const DamageData& /*damageData*/) override {}

  BuffValueBigNumber getFixedAttackPoint(int) override { return BuffValueBigNumber::zero; }
  float getFixedWeaponMovSpeed(int) override { return 0; }
  float getFixedCritRate(int) override { return 0; }
  float getFixedCritDamage(int) override { return 0; }
  float getFixedAttackSpeed(int) override { return 0; }
  float getFixedWeaponSize(int) override { return 0; }
  float getFixedAttackRange(int) override { return 0; }
  int getFixedWeaponPenetration(int) override { return 0; }
  int getFixedProjectileCount(int) override { return 0; }
  float getFixedProjectileDuration(int) override { return 0; }
  float getFixedDamageBuffSelf(int) override { return 0; }
  float getDynamicAttackPoint(int) override { return 0; }
  float getDynamicWeaponMovSpeed(int) override { return 0; }
  float getDynamicCritRate(int) override { return 0; }
  float getDynamicCritDamage(int) override { return 0; }
  float getDynamicAttackSpeed(int) override { return 0; }
  float getDynamicWeaponSize(int) override { return 0; }
  float getDynamicAttackRange(int) override { return 0; }
  int getDynamicWeaponPenetration(int) override { return 0; }
  int getDynamicProjectileCount(int) override { return 0; }
  float getDynamicProjectileCountPercent(int) override { return 0; }
  float getDynamicProjectileDuration(int) override { return 0; }
  float getDynamicDamageBuffSelf(int) override { return 0; }
  float getFixedWeaponKnockback(int) override { return 0; }
  float getDynamicWeaponKnockback(int) override { return 0; }

  // ---- IMovable ---------------------------------------------------------------------------------
  MovementModule* movementModule() const override { return movementModule_; }
  void setMovementModule(MovementModule* module) override { movementModule_ = module; }
  float getFixedMovSpeed() override { return 0; }
  /// Minus the whole part of the Knockback value while it is active, else 0.
  float getDynamicMovSpeedValue() override;
  /// The whole part of the MovSpeed value while it is active, else 0.
  float getDynamicMovSpeedPercent() override;
  bool checkCanBeMoved() override { return true; }
  /// The move loop while moving, else the idle loop.
  void onMovStateUpdated() override;
  /// Turns the model to the movement module's facing.
  void onFaceDirectionUpdated() override;

  // ---- ITargetDetectorOwner ---------------------------------------------------------------------
  /// The attacker module's list.
  const TargetTagList* listTargetTag() const final;
  /// Appends (duplicates allowed).
  void onAttackingTargetEnter(IDamageable* target) override;
  /// Removes the first occurrence.
  void onAttackingTargetExit(IDamageable* target) final;

  // ---- Unit hooks -------------------------------------------------------------------------------
  /// Turns the model's hit flash on or off.
  virtual void setHitting(bool isHitting);
  /// The effect holder's listener: MovSpeed and Knockback rebuild the movement speed.
  virtual void onNonMarkerEffectChanged(NonMarkerEffectType effectType, EffectAction action);
  /// The nearest living detected target becomes attackingTarget (entry order breaks ties).
  virtual void updateAttackingTarget();
  /// Runs onAttackHitEvent for the attack-hit marks; subscribed by the units that use it.
  virtual void onAnimationEvent(const engine::TrackHandle& trackEntry, const engine::SkeletonEvent& event);
  /// What the unit's movement probe touches and leaves; nothing in the base.
  virtual void onContactEnterHook(engine::Collider2D& /*collider*/) {}
  virtual void onContactExitHook(engine::Collider2D& /*collider*/) {}
  /// The resource path of the unit's model; a unit without one loads no model.
  virtual std::string modelAssetKey() const { return {}; }

 protected:
  /// Once per pooled object; subclasses call the base first.
  virtual void initOnce();
  /// At every spawn; subclasses call the base first.
  virtual void onSpawned();
  virtual void loadModel();
  /// Once per battle frame; subclasses call the base and add their step.
  virtual void tickFrame();
  virtual void updateSortingOrder();
  /// Once per battle second.
  virtual void refreshHook() {}
  virtual void onAttackHitEvent() {}

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  void checkSecondTick();
  void createEffectHolder();
  bool isEffectActive(NonMarkerEffectType type) const;
  float effectValue(NonMarkerEffectType type) const;

  engine::Ref<engine::Transform> centerPoint_;
  MovementModule* movementModule_ = nullptr;
  DamageableModule* damageableModule_ = nullptr;
  AttackerModule* attackerModule_ = nullptr;
  DamageableRef attackingTarget_;
  engine::Ref<EffectBehaviourNonMarker> effectBehaviour_;
  engine::Ref<CharacterSkeletonPlayer> characterPlayer_;
  std::vector<DamageableRef> listDetectedTarget_;
  std::vector<ISortingOrderTarget*> listSortingTarget_;
  // updateAttackingTarget's working list, kept so a call allocates nothing.
  std::vector<std::pair<float, IDamageable*>> sortingBuffer_;
  FrameCallbackHandle frameCallback_;  // this unit's place in the battle's frame callbacks
};

}  // namespace game
