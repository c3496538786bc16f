/*
 * Keeps a unit's defence stats in step with its owner's buffs and passes hits on to its life.
 * initOnce must come first, because the rebuilds and takeDamage call the owner it stores. Fixed
 * buffs are folded into the stat bases there; dynamic buffs are fetched again at each rebuild.
 */
#include "battle/DamageableModule.h"

#include "battle/CombatantInterfaces.h"
#include "battle/DamageData.h"
#include "battle/LifeBigNumber.h"

namespace game {

DamageableModule& DamageableModule::initOnce(IDamageable& damageable, const DamageableStat& pureStat) {
  damageable_ = &damageable;
  const BuffValueBigNumber fixedHp = damageable.getFixedMaxHp();
  // The flat part is added before the percentage: base 100 with value 20 and percent 0.5 becomes
  // 180.
  stat_.maxHp = StatBigNumber((pureStat.maxHp.baseValue() + fixedHp.value) * (1 + fixedHp.percent));
  const BuffValue fixedDefense = damageable.getFixedDefensePoint();
  stat_.defensePoint = StatFloat((pureStat.defensePoint.baseValue() + fixedDefense.value) * (1 + fixedDefense.percent));
  stat_.damageReduction = StatFloat(pureStat.damageReduction.baseValue() + damageable.getFixedDamageReduction());
  stat_.recovery = StatFloat(pureStat.recovery.baseValue() + damageable.getFixedRecovery());
  life_ = object().getComponentInChildren<LifeBigNumber>();
  if (life_) {
    IDamageable* owner = &damageable;
    // The handler keeps a plain pointer, so the owner must still exist whenever the life reports a
    // death.
    life_->setOnDied([owner] { owner->die(); });
  }
  return *this;
}

// Stats are rebuilt first so that the life starts from a maximum that includes the current dynamic
// buffs.
void DamageableModule::onSpawned() {
  rebuildAllStats();
  if (life_) life_->init(stat_.maxHp.value());
}

void DamageableModule::rebuildStat(DamageableStatType statType) {
  switch (statType) {
    case DamageableStatType::MaxHp:
      stat_.maxHp.setBuffPercent(damageable_->getDynamicMaxHp());
      if (life_) life_->updateMaxHp(stat_.maxHp.value());
      break;
    case DamageableStatType::Defense:
      stat_.defensePoint.setBuffPercent(damageable_->getDynamicDefensePoint());
      break;
    case DamageableStatType::DamageReduction:
      // This dynamic buff is set as a value, where the other three stats take theirs as a
      // percentage.
      stat_.damageReduction.setBuffValue(damageable_->getDynamicDamageReduction());
      break;
    case DamageableStatType::Recovery:
      stat_.recovery.setBuffPercent(damageable_->getDynamicRecovery());
      break;
  }
}

void DamageableModule::rebuildAllStats() {
  for (DamageableStatType t : {DamageableStatType::MaxHp, DamageableStatType::Defense,
                               DamageableStatType::DamageReduction, DamageableStatType::Recovery})
    rebuildStat(t);
}

// Defence 5, extra buff 0.1 and reduction 0.3 give (-5, -0.2); passed to
// DamageData::updateBuffTarget, that turns a plain hit of 100 into 95 x 0.8 = 76.
BuffValue DamageableModule::buildReceivingDamageBuff(IAttacker* attacker) {
  rebuildStat(DamageableStatType::Defense);
  rebuildStat(DamageableStatType::DamageReduction);
  return {-stat_.defensePoint.value(),
          damageable_->getExtraReceivingDamageBuff(attacker) - stat_.damageReduction.value()};
}

void DamageableModule::takeDamage(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) {
  // Checked before the owner is asked, so a unit already at 0 gets no further hits or notices.
  if (!life_ || life_->hpPercent() <= 0) return;
  if (!damageable_->validateBeforeTakeDamage(attacker, damageData)) return;
  life_->updateHp(-damageData.damage());
  damageable_->onDamageReceived(attacker, damageData, weaponEffect);
}

}  // namespace game
