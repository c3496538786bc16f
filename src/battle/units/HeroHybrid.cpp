/*
 * Re-reads ranged ownership after the base spawn steps; validateBeforeAttacking answers from that
 * stored flag.
 */
#include "battle/units/HeroHybrid.h"

#include "data/HeroProgressData.h"

namespace game {

void HeroHybrid::onSpawned() {
  Hero::onSpawned();
  hasRangedEquipment = HeroProgressData::heroUpgradeLevels().isOwned(HeroProgressData::upgradeRanged);
}

}  // namespace game
