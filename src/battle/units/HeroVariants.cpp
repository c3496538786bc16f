#include "battle/units/HeroVariants.h"

#include "battle/LifeBigNumber.h"

namespace game {

void HeroAssassin::refreshHook() {
  HeroHybrid::refreshHook();
  if (isFullHp()) return;
  if (const LifeBigNumber* heroLife = life()) healHp(heroLife->maxHp() * ownBonus());
}

BuffValueBigNumber HeroHauntedBride::getFixedMaxHp() {
  return HeroHybrid::getFixedMaxHp() + BuffValueBigNumber(BigNumber::zero, ownBonus());
}

BuffValueBigNumber HeroNyx::getFixedAttackPoint(int weaponIndex) {
  return HeroHybrid::getFixedAttackPoint(weaponIndex) + BuffValueBigNumber(BigNumber::zero, ownBonus());
}

float HeroWizard::getDynamicMovSpeedPercent() { return HeroHybrid::getDynamicMovSpeedPercent() + ownBonus(); }

}  // namespace game
