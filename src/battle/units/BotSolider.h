#pragma once
// BotSolider: the soldier barracks' bot, which fights in contact. Its attack speed grows with the
// number of soldiers on the map, its defence when it has lost life.
#include "battle/units/BotAttackEnemy.h"

namespace game {

class BotSolider : public BotAttackEnemy {
 public:
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicAttackSpeed(int weaponIndex) override;
  float getDynamicMaxHp() override;
  float getDynamicDefensePoint() override;
  float getDynamicMovSpeedPercent() override;

 protected:
  /// Drops a target that is no longer alive (bots hear no model events, so nothing runs it).
  void onAttackHitEvent() override;
  void leaveBarracks() override;
};

}  // namespace game
