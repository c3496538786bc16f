/*
 * Runs two paths that subclasses redirect through virtual methods. The timer path goes from the
 * frame callback to the owner, which receives attack as a callback to run. The contact path goes
 * from the trigger events to onTargetFound and onTargetLost, and by default a found target goes
 * straight to dealDamageTo. initOnce has to come before onSpawned, because the first interval is
 * read from the stat set.
 */
#include "battle/WeaponBigNumber.h"

#include <limits>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/TargetLookup.h"
#include "core/RMaths.h"
#include "core/SceneObjectExtensions.h"
#include "engine/core/Ref.h"

namespace game {

void WeaponBigNumber::initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) {
  attacker_ = &attacker;
  weaponIndex_ = weaponIndex;
  statSet_ = &statSet;
}

void WeaponBigNumber::onSpawned() {
  nextAttackTime_ = BattleSession::timeGetter()() + attackInterval();
  clearBaseDamageData();
}

float WeaponBigNumber::attackInterval() const {
  const float speed = statSet_ ? statSet_->stat.attackSpeed.value() : 0;
  return speed > 0 ? 1 / speed : std::numeric_limits<float>::max();
}

void WeaponBigNumber::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&WeaponBigNumber::tickAttackTimer>(*this); }

void WeaponBigNumber::onDisable() {
  // The exchange empties the stored handle, so a later disable cannot pass the old one again.
  BattleSession::unregisterFrameCallback(std::exchange(frameCallback_, {}));
}

void WeaponBigNumber::tickAttackTimer() {
  if (!isEnabled_ || !attacker_) return;
  if (!(BattleSession::timeGetter()() > nextAttackTime_)) return;
  // The next time counts from the planned moment, not from now, so late frames do not slow the
  // rate: at speed 2, an attack due at 10.0 and noticed at 10.03 is followed by one due at 10.5.
  // It advances before the checks, so a refused attack waits a full interval.
  nextAttackTime_ += attackInterval();
  if (attacker_->validateBeforeAttacking(weaponIndex_) && canAttack()) {
    attacker_->startAttack(weaponIndex_, {engine::Ref<WeaponBigNumber>(*this), &WeaponBigNumber::attack});
  }
}

const DamageData& WeaponBigNumber::getBaseDamageData() {
  if (cachedBaseDamageData_) return *cachedBaseDamageData_;
  // The rebuild comes before the stats are read, so the snapshot holds current values. Both
  // pointers are used unchecked here: initOnce must have run.
  attacker_->rebuildWeaponStatSet(weaponIndex_);
  const WeaponStat& s = statSet_->stat;
  DamageData hit = DamageData::make(s.attackPoint.value());
  hit.updateBuffSelf(s.damageBuffSelf.value()).updateBuffCrit(s.critDamage.value());
  hit.setIsCritical(RMaths::Chance(s.critRate.value()));
  cachedBaseDamageData_ = hit;
  clearBaseDamage_ = SceneObjectExtensions::invokeDelayed(*this, BASE_HIT_LIFETIME, [this] { cachedBaseDamageData_.reset(); });
  return *cachedBaseDamageData_;
}

// Stopping the pending reset matters as much as dropping the hit: with a hit built at 0 s and a
// respawn at 0.3 s, the old timer would otherwise clear a hit built at 0.4 s after just 0.1 s.
void WeaponBigNumber::clearBaseDamageData() {
  cachedBaseDamageData_.reset();
  if (clearBaseDamage_) stopRoutine(clearBaseDamage_);
  clearBaseDamage_ = {};
}

void WeaponBigNumber::dealDamageTo(IDamageable* target) {
  if (!target || !object().activeInHierarchy()) return;
  DamageableModule* module = target->damageableModule();
  if (!module || !attacker_) return;
  // Target buffs go on a copy, so one target's buffs never reach the next target through the
  // cached hit.
  DamageData hit = getBaseDamageData().clone();
  hit.updateBuffTarget(attacker_->getExtraTargetingDamageBuff(target));
  const BuffValue receiving = module->buildReceivingDamageBuff(attacker_);
  hit.updateBuffTarget(receiving.value, receiving.percent);
  module->takeDamage(attacker_, hit, &statSet_->effect);
  notifyDamageDealt(target, hit);
}

void WeaponBigNumber::notifyDamageDealt(IDamageable* target, const DamageData& damageData) {
  attacker_->onDamageDealt(weaponIndex_, target, damageData);
}

void WeaponBigNumber::onTriggerEnter2D(engine::Collider2D& other) {
  if (!hasTargetTag(listTargetTag_.get(), other)) return;
  onTargetFound(findDamageable(other, engine::Search::ActiveOnly));
}

void WeaponBigNumber::onTriggerExit2D(engine::Collider2D& other) {
  if (!hasTargetTag(listTargetTag_.get(), other)) return;
  // Inactive objects count here, unlike on entry, because a target may leave by being deactivated
  // and still has to be reported lost.
  onTargetLost(findDamageable(other, engine::Search::IncludeInactive));
}

}  // namespace game
