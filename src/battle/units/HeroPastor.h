#pragma once
// HeroPastor: a hero that fights without pets; both its weapons hit with the whole equipment's
// power.
#include "battle/units/Hero.h"

namespace game {

class HeroPastor : public Hero {
 public:
  /// For both weapons: the power of equipment lines 1, 4, 2, 4 and 3 (line 4 twice), with the
  /// asset's attack percent.
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
};

}  // namespace game
