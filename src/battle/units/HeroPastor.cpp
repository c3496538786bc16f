/*
 * Sums equipment power over a fixed list of lines, whichever weapon asks; at 10 power per line the
 * total is 50.
 */
#include "battle/units/HeroPastor.h"

#include "battle/BattleSession.h"
#include "data/config/HeroAsset.h"

namespace game {

BuffValueBigNumber HeroPastor::getFixedAttackPoint(int /*weaponIndex*/) {
  BigNumber power;
  for (int line : {1, 4, 2, 4, 3}) power = power + BattleSession::getEquipmentPower(line);
  const HeroAsset* hero = heroConfig();
  return {power, hero ? hero->atkBuffPercent : 0};
}

}  // namespace game
