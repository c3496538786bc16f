#pragma once
// DamageableModule: everything that can be hit has one. It builds the defence stats from the
// owner's configuration and buffs, turns defence and damage reduction into a receiving buff per
// hit, and applies hits to the owner's life.
#include "battle/BuffValue.h"
#include "battle/DamageableStat.h"
#include "engine/core/Object.h"

namespace game {

class DamageData;
class IAttacker;
class IDamageable;
class LifeBigNumber;
struct WeaponEffect;

class DamageableModule : public engine::Behaviour {
 public:
  /// Once per owner: keeps it, builds the stats from pureStat's bases and the owner's fixed
  /// buffs, takes the life on this object or its active children and makes its death the
  /// owner's die.
  DamageableModule& initOnce(IDamageable& damageable, const DamageableStat& pureStat);
  /// Rebuilds every stat, then makes the life full.
  void onSpawned();
  void rebuildStat(DamageableStatType statType);
  void rebuildAllStats();
  /// (-defence, extra receiving buff - damage reduction), both rebuilt first.
  BuffValue buildReceivingDamageBuff(IAttacker* attacker);
  /// Refused while the life is at 0 or the owner refuses; else hp falls (death inside), then
  /// the owner's onDamageReceived. attacker and weaponEffect may be none.
  virtual void takeDamage(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect);

  const DamageableStat& stat() const { return stat_; }
  LifeBigNumber* life() const { return life_; }
  IDamageable* damageable() const { return damageable_; }

 private:
  DamageableStat stat_;
  LifeBigNumber* life_ = nullptr;
  IDamageable* damageable_ = nullptr;
};

}  // namespace game
