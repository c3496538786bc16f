#pragma once
// The hybrid hero variants. Each changes at most one stat rule of the hero with its own bonus (the
// percent of its asset's first formation value); the five without a rule of their own differ only
// in their templates and configuration.
#include "battle/units/HeroHybrid.h"

namespace game {

/// Heals by its own bonus of the max hp once a battle second while hurt.
class HeroAssassin : public HeroHybrid {
 protected:
  void refreshHook() override;
};

/// Its own bonus added to the fixed max-hp percent.
class HeroHauntedBride : public HeroHybrid {
 public:
  BuffValueBigNumber getFixedMaxHp() override;
};

/// Its own bonus added to the fixed attack percent of both weapons.
class HeroNyx : public HeroHybrid {
 public:
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
};

/// Its own bonus added to the movement speed percent.
class HeroWizard : public HeroHybrid {
 public:
  float getDynamicMovSpeedPercent() override;
};

class HeroCursedChef : public HeroHybrid {};
class HeroDarkQueen : public HeroHybrid {};
class HeroGloomyMatron : public HeroHybrid {};
class HeroMiner : public HeroHybrid {};
class HeroStudent : public HeroHybrid {};

}  // namespace game
