#pragma once
// EffectBehaviourHeroPassive: an effect holder keyed by heroes' passive skills; each effect shows its marker
// while it is active.
#include "battle/EffectBehaviourSingle.h"
#include "battle/HeroPassiveEffectType.h"

namespace game {

class EffectBehaviourHeroPassive : public EffectBehaviourSingle<HeroPassiveEffectType> {};

}  // namespace game
