#pragma once
// WeaponBigNumber: the base of every weapon. It runs its attack timer on the battle clock, asks
// its owner to attack when the timer fires, and hits any tagged IDamageable that enters its
// trigger. Each hit is a copy of a base hit kept for 0.5 s of engine time, so hits close together
// share one crit roll and one snapshot of the stats.
#include <optional>

#include "battle/CombatantInterfaces.h"
#include "battle/DamageData.h"
#include "battle/FrameCallbackList.h"
#include "battle/WeaponStatSet.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class WeaponBigNumber : public engine::Behaviour {
 public:
  static constexpr float BASE_HIT_LIFETIME = 0.5f;

  /// Stores the owner, the index and the stat set (owned by the attacker module).
  virtual void initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet);
  /// Resets the timer to one interval from now and drops the cached base hit.
  virtual void onSpawned();
  virtual void onStatUpdated(WeaponStatType /*statType*/) {}
  /// Where projectiles start: the weapon's own transform.
  virtual engine::Transform& anchorPoint() { return object().transform(); }

  WeaponBigNumber& setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    return *this;
  }
  WeaponBigNumber& setListTargetTag(SharedTargetTags listTargetTag) {
    listTargetTag_ = std::move(listTargetTag);
    return *this;
  }

  /// One hit on target; nothing for none, an inactive weapon or a target without a module.
  void dealDamageTo(IDamageable* target);
  /// The cached base hit, built (stats rebuilt, crit rolled) when there is none.
  const DamageData& getBaseDamageData();
  /// 1 / attack speed, or the largest float when the speed is not above 0.
  float attackInterval() const;

  WeaponStatSet& statSet() const { return *statSet_; }
  IAttacker* attacker() const { return attacker_; }
  int weaponIndex() const { return weaponIndex_; }
  bool isEnabled() const { return isEnabled_; }
  const SharedTargetTags& listTargetTag() const { return listTargetTag_; }
  float nextAttackTime() const { return nextAttackTime_; }
  bool hasCachedBaseDamageData() const { return cachedBaseDamageData_.has_value(); }

 protected:
  virtual void onTargetLost(IDamageable* /*target*/) {}
  virtual bool canAttack() { return true; }
  virtual void tickAttackTimer();
  virtual void onTargetFound(IDamageable* target) { dealDamageTo(target); }
  virtual void notifyDamageDealt(IDamageable* target, const DamageData& damageData);
  /// Strikes; nothing in the base.
  virtual void attack() {}

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  void clearBaseDamageData();

  WeaponStatSet* statSet_ = nullptr;
  IAttacker* attacker_ = nullptr;
  int weaponIndex_ = 0;
  bool isEnabled_ = false;
  SharedTargetTags listTargetTag_;
  std::optional<DamageData> cachedBaseDamageData_;
  engine::RoutineHandle clearBaseDamage_;
  float nextAttackTime_ = 0;
  FrameCallbackHandle frameCallback_;  // this unit's place in the battle's frame callbacks
};

}  // namespace game
