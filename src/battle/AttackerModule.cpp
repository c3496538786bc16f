/*
 * Keeps one stat set per configured weapon and pairs it, by index, with the weapon components
 * found among the object's children. Set-up folds the attacker's fixed bonuses into each set's
 * base values; later rebuilds pull the attacker's dynamic bonuses and lay them over that base as
 * buffs. The same index names the weapon in the stat list, the instance list and each question to
 * the attacker. initOnce has to run first, since the rebuilds go through the attacker pointer it
 * stores.
 */
#include "battle/AttackerModule.h"

#include <cstddef>

#include "battle/WeaponBigNumber.h"
#include "engine/core/Log.h"

namespace game {

// Stat sets come before weapons because initWeapons cuts the weapons to the number of sets and
// hands each its own set. The attacker is kept as a plain pointer, so it must outlive its use
// here.
AttackerModule& AttackerModule::initOnce(IAttacker& attacker, const std::vector<WeaponStatSet>& assetWeapons) {
  attacker_ = &attacker;
  buildStatSets(assetWeapons);
  initWeapons();
  return *this;
}

void AttackerModule::buildStatSets(const std::vector<WeaponStatSet>& assetWeapons) {
  IAttacker& a = *attacker_;
  listWeaponStatSet_.reserve(listWeaponStatSet_.size() + assetWeapons.size());
  for (const WeaponStatSet& pure : assetWeapons) {
    // The index continues from the sets already in the list, so it matches the position the new
    // set is about to take.
    const int i = static_cast<int>(listWeaponStatSet_.size());
    const WeaponStat& p = pure.stat;
    const BuffValueBigNumber fixedAttack = a.getFixedAttackPoint(i);
    WeaponStatSet& set = listWeaponStatSet_.emplace_back();
    WeaponStat& s = set.stat;
    // Attack is the one stat here with a fixed percentage: a base of 100 with a fixed value of 20
    // and percent of 0.5 gives (100 + 20) * 1.5 = 180. The others add a plain amount.
    s.attackPoint = StatBigNumber((p.attackPoint.baseValue() + fixedAttack.value) * (1 + fixedAttack.percent));
    s.movSpeed = StatFloat(p.movSpeed.baseValue() + a.getFixedWeaponMovSpeed(i));
    s.critRate = StatFloat(p.critRate.baseValue() + a.getFixedCritRate(i));
    s.critDamage = StatFloat(p.critDamage.baseValue() + a.getFixedCritDamage(i));
    s.attackSpeed = StatFloat(p.attackSpeed.baseValue() + a.getFixedAttackSpeed(i));
    s.detectionRange = StatFloat(p.detectionRange.baseValue() + a.getFixedAttackRange(i));
    s.size = StatFloat(p.size.baseValue() + a.getFixedWeaponSize(i));
    s.penetration = StatInt(p.penetration.baseValue() + a.getFixedWeaponPenetration(i));
    s.projectileCount = StatInt(p.projectileCount.baseValue() + a.getFixedProjectileCount(i));
    s.projectileDuration = StatFloat(p.projectileDuration.baseValue() + a.getFixedProjectileDuration(i));
    s.damageBuffSelf = StatFloat(p.damageBuffSelf.baseValue() + a.getFixedDamageBuffSelf(i));
    set.effect.knockback = StatFloat(pure.effect.knockback.baseValue() + a.getFixedWeaponKnockback(i));
  }
}

void AttackerModule::initWeapons() {
  std::vector<WeaponBigNumber*> found;
  object().getComponentsInChildren<WeaponBigNumber>(found);
  // With 3 weapons and 2 sets the third is dropped from the list, which keeps the set lookup below
  // in range. Fewer weapons than sets is accepted, and the spare sets have no instance.
  if (found.size() > listWeaponStatSet_.size()) {
    engine::log::error("AttackerModule: '" + attacker_->context().object().name() + "' has " + std::to_string(found.size()) +
                       " weapons for " + std::to_string(listWeaponStatSet_.size()) + " configured; the rest stay idle");
    found.resize(listWeaponStatSet_.size());
  }
  listWeaponInstance_.clear();
  for (std::size_t i = 0; i < found.size(); ++i) {
    WeaponBigNumber& weapon = *found[i];
    const int index = static_cast<int>(i);
    listWeaponInstance_.emplace_back(weapon);
    weapon.setListTargetTag(listTargetTag);
    weapon.setEnabled(attacker_->isWeaponEnabled(index));
    weapon.initOnce(*attacker_, index, listWeaponStatSet_[i]);
  }
}

void AttackerModule::onSpawned() {
  for (const engine::Ref<WeaponBigNumber>& weapon : listWeaponInstance_)
    if (WeaponBigNumber* w = weapon.get()) w->onSpawned();
}

// The new buff is asked from the attacker, so a caller changes the attacker's bonuses first and
// then calls this. An index without a stat set is ignored.
void AttackerModule::rebuildStat(int weaponIndex, WeaponStatType statType, bool applyChangeImmediately) {
  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(listWeaponStatSet_.size())) return;
  WeaponStat& s = listWeaponStatSet_[static_cast<std::size_t>(weaponIndex)].stat;
  IAttacker& a = *attacker_;
  const int i = weaponIndex;
  switch (statType) {
    case WeaponStatType::Attack: s.attackPoint.setBuffPercent(a.getDynamicAttackPoint(i)); break;
    case WeaponStatType::MovSpeed: s.movSpeed.setBuffPercent(a.getDynamicWeaponMovSpeed(i)); break;
    case WeaponStatType::CritRate: s.critRate.setBuffValue(a.getDynamicCritRate(i)); break;
    case WeaponStatType::CritDamage: s.critDamage.setBuffValue(a.getDynamicCritDamage(i)); break;
    case WeaponStatType::AttackSpeed: s.attackSpeed.setBuffPercent(a.getDynamicAttackSpeed(i)); break;
    case WeaponStatType::AttackRange: s.detectionRange.setBuffPercent(a.getDynamicAttackRange(i)); break;
    case WeaponStatType::Size: s.size.setBuffValue(a.getDynamicWeaponSize(i)); break;
    case WeaponStatType::Penetration: s.penetration.setBuffValue(a.getDynamicWeaponPenetration(i)); break;
    // Projectile count is the only type that takes both a flat buff and a percentage, so both are
    // refreshed together.
    case WeaponStatType::ProjectileCount:
      s.projectileCount.setBuffValue(a.getDynamicProjectileCount(i));
      s.projectileCount.setBuffPercent(a.getDynamicProjectileCountPercent(i));
      break;
    case WeaponStatType::ProjectileDuration: s.projectileDuration.setBuffPercent(a.getDynamicProjectileDuration(i)); break;
    case WeaponStatType::DamageBuffSelf: s.damageBuffSelf.setBuffValue(a.getDynamicDamageBuffSelf(i)); break;
  }
  // The stat is updated even when no weapon instance stands behind the index; only the notice is
  // skipped then.
  if (applyChangeImmediately)
    if (WeaponBigNumber* w = weapon(weaponIndex)) w->onStatUpdated(statType);
}

void AttackerModule::rebuildStatSet(int weaponIndex) {
  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(listWeaponStatSet_.size())) return;
  // The loop relies on the enum's values running without gaps from Attack to DamageBuffSelf; a
  // type added outside that span would not be rebuilt. Passing false means the weapon gets no
  // onStatUpdated call.
  for (int t = static_cast<int>(WeaponStatType::Attack); t <= static_cast<int>(WeaponStatType::DamageBuffSelf); ++t)
    rebuildStat(weaponIndex, static_cast<WeaponStatType>(t), false);
  // Of the weapon effects only Knockback has a stat.
  listWeaponStatSet_[static_cast<std::size_t>(weaponIndex)].effect.knockback.setBuffValue(
      attacker_->getDynamicWeaponKnockback(weaponIndex));
}

void AttackerModule::setWeaponEnabled(int weaponIndex, bool isEnabled) {
  if (WeaponBigNumber* w = weapon(weaponIndex)) w->setEnabled(isEnabled);
}

WeaponBigNumber* AttackerModule::defaultWeapon() const { return weapon(0); }

// Gives null for an index outside the instance list, so callers must test the result, including
// that of defaultWeapon when there are no weapons.
WeaponBigNumber* AttackerModule::weapon(int weaponIndex) const {
  if (weaponIndex < 0 || weaponIndex >= weaponCount()) return nullptr;
  return listWeaponInstance_[static_cast<std::size_t>(weaponIndex)].get();
}

}  // namespace game
