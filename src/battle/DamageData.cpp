/*
 * Gathers the buffs of one hit and multiplies them out when the damage is read. Buffs of the same
 * kind add up, while the kinds multiply each other, so updates of different kinds may come in any
 * order.
 */
#include "battle/DamageData.h"

namespace game {

DamageData DamageData::make(BigNumber baseDamage) {
  DamageData hit;
  hit.baseDamage_ = baseDamage;
  hit.isDirty_ = true;
  return hit;
}

DamageData DamageData::clone() const {
  DamageData hit = *this;
  hit.isDirty_ = true;
  return hit;
}

DamageData& DamageData::setIsCritical(bool isCrit) {
  isCrit_ = isCrit;
  return dirty();
}

DamageData& DamageData::setMultiplier(float multiplier) {
  multiplier_ = multiplier;
  return dirty();
}

DamageData& DamageData::updateBuffSelf(float buff) {
  buffSelf_ += buff;
  return dirty();
}

// The flat value joins the base, so every factor scales it too: base 100 with value -20 and
// multiplier 2 gives 160.
DamageData& DamageData::updateBuffSelf(float value, float percent) {
  baseDamage_ = baseDamage_ + value;
  buffSelf_ += percent;
  return dirty();
}

DamageData& DamageData::updateBuffCrit(float buff) {
  buffCrit_ += buff;
  return dirty();
}

DamageData& DamageData::updateBuffTarget(float buff) {
  buffTarget_ += buff;
  return dirty();
}

DamageData& DamageData::updateBuffTarget(float value, float percent) {
  baseDamage_ = baseDamage_ + value;
  buffTarget_ += percent;
  return dirty();
}

const BigNumber& DamageData::damage() const {
  if (!isDirty_) return cachedDamage_;
  isDirty_ = false;
  // Base 100, multiplier 2, self 0.5, crit 0.5 on a critical hit and target -0.25 give 100 x 1.5 x
  // 1.5 x 0.75 x 2 = 337.5.
  const float critFactor = isCrit_ ? 1 + buffCrit_ : 1;
  float f = (1 + buffSelf_) * critFactor;
  f = f * (1 + buffTarget_);
  f = multiplier_ * f;
  cachedDamage_ = baseDamage_ * f;
  return cachedDamage_;
}

}  // namespace game
