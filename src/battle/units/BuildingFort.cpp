#include "battle/units/BuildingFort.h"

#include "battle/PlayerMain.h"

namespace game {

float BuildingFort::getAttackBuff() const {
  const PlayerMain* player = PlayerMain::instance();
  return player ? player->getBuildingAttackRangeBuff(BuildingType::Fort).percent : 0.f;
}

}  // namespace game
