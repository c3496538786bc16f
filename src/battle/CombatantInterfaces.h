#pragma once
// The owner interfaces through which modules, weapons and target detectors ask their unit for
// its buffs and tell it about events. Combatant implements all four; map buildings, trees and
// wall segments implement IDamageable. A weapon index is the weapon's position in the unit's
// AttackerModule. Fixed buffs are read once, when a module builds a stat, into its base; dynamic
// buffs whenever a stat is rebuilt.
#include <memory>
#include <string>
#include <vector>

#include "battle/BuffValue.h"
#include "battle/BuffValueBigNumber.h"
#include "battle/WeaponCallback.h"

namespace engine {
class Transform;
}

namespace game {

class AttackerModule;
class DamageableModule;
class DamageData;
class MovementModule;
struct WeaponEffect;
class IDamageable;
class WeaponBigNumber;

/// What an attack runs at its hit moment: the weapon's own attack, while the weapon lives.
using AttackCallback = WeaponCallback<WeaponBigNumber>;

/// The tag texts of colliders a unit may hit, shared as one list by its module, weapons and
/// projectiles.
using TargetTagList = std::vector<std::string>;
using SharedTargetTags = std::shared_ptr<const TargetTagList>;

class IContextHolder {
 public:
  virtual ~IContextHolder() = default;
  /// The owner's own transform.
  virtual engine::Transform& context() const = 0;
};

class IAttacker : public virtual IContextHolder {
 public:
  virtual AttackerModule* attackerModule() const = 0;
  virtual void setAttackerModule(AttackerModule* module) = 0;
  virtual IDamageable* attackingTarget() const = 0;
  virtual void setAttackingTarget(IDamageable* target) = 0;

  virtual bool isWeaponEnabled(int weaponIndex) = 0;
  virtual void rebuildWeaponStatSet(int weaponIndex) = 0;
  virtual bool validateBeforeAttacking(int weaponIndex) = 0;
  /// Plays the attack and runs callback (when given) at its hit moment.
  virtual void startAttack(int weaponIndex, const AttackCallback& callback) = 0;
  virtual float getExtraTargetingDamageBuff(IDamageable* target) = 0;
  virtual void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) = 0;

  virtual BuffValueBigNumber getFixedAttackPoint(int weaponIndex) = 0;
  virtual float getFixedWeaponMovSpeed(int weaponIndex) = 0;
  virtual float getFixedCritRate(int weaponIndex) = 0;
  virtual float getFixedCritDamage(int weaponIndex) = 0;
  virtual float getFixedAttackSpeed(int weaponIndex) = 0;
  virtual float getFixedWeaponSize(int weaponIndex) = 0;
  virtual float getFixedAttackRange(int weaponIndex) = 0;
  virtual int getFixedWeaponPenetration(int weaponIndex) = 0;
  virtual int getFixedProjectileCount(int weaponIndex) = 0;
  virtual float getFixedProjectileDuration(int weaponIndex) = 0;
  virtual float getFixedDamageBuffSelf(int weaponIndex) = 0;

  virtual float getDynamicAttackPoint(int weaponIndex) = 0;
  virtual float getDynamicWeaponMovSpeed(int weaponIndex) = 0;
  virtual float getDynamicCritRate(int weaponIndex) = 0;
  virtual float getDynamicCritDamage(int weaponIndex) = 0;
  virtual float getDynamicAttackSpeed(int weaponIndex) = 0;
  virtual float getDynamicWeaponSize(int weaponIndex) = 0;
  virtual float getDynamicAttackRange(int weaponIndex) = 0;
  virtual int getDynamicWeaponPenetration(int weaponIndex) = 0;
  virtual int getDynamicProjectileCount(int weaponIndex) = 0;
  virtual float getDynamicProjectileCountPercent(int weaponIndex) = 0;
  virtual float getDynamicProjectileDuration(int weaponIndex) = 0;
  virtual float getDynamicDamageBuffSelf(int weaponIndex) = 0;

  virtual float getFixedWeaponKnockback(int weaponIndex) = 0;
  virtual float getDynamicWeaponKnockback(int weaponIndex) = 0;
};

class IDamageable : public virtual IContextHolder {
 public:
  /// The transform hits aim at and distances are measured from.
  virtual engine::Transform* centerPoint() const = 0;
  virtual void setCenterPoint(engine::Transform* point) = 0;
  virtual DamageableModule* damageableModule() const = 0;
  virtual void setDamageableModule(DamageableModule* module) = 0;

  virtual float getExtraReceivingDamageBuff(IAttacker* attacker) = 0;
  /// True: the hit may land.
  virtual bool validateBeforeTakeDamage(IAttacker* attacker, const DamageData& damageData) = 0;
  virtual void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) = 0;
  virtual void die() = 0;

  virtual BuffValueBigNumber getFixedMaxHp() = 0;
  virtual BuffValue getFixedDefensePoint() = 0;
  virtual float getFixedDamageReduction() = 0;
  virtual float getFixedRecovery() = 0;

  virtual float getDynamicMaxHp() = 0;
  virtual float getDynamicDefensePoint() = 0;
  virtual float getDynamicDamageReduction() = 0;
  virtual float getDynamicRecovery() = 0;
};

class IMovable {
 public:
  virtual ~IMovable() = default;
  virtual MovementModule* movementModule() const = 0;
  virtual void setMovementModule(MovementModule* module) = 0;
  virtual float getFixedMovSpeed() = 0;
  virtual float getDynamicMovSpeedValue() = 0;
  virtual float getDynamicMovSpeedPercent() = 0;
  virtual bool checkCanBeMoved() = 0;
  virtual void onMovStateUpdated() = 0;
  virtual void onFaceDirectionUpdated() = 0;
};

class ITargetDetectorOwner {
 public:
  virtual ~ITargetDetectorOwner() = default;
  /// The tags that count as targets; none when the owner has no list.
  virtual const TargetTagList* listTargetTag() const = 0;
  virtual void onAttackingTargetEnter(IDamageable* target) = 0;
  virtual void onAttackingTargetExit(IDamageable* target) = 0;
};

}  // namespace game
