#pragma once
// EffectBehaviourHeroActive: an effect holder keyed by heroes' active skills; each effect shows its marker
// while it is active.
#include "battle/EffectBehaviourSingle.h"
#include "data/config/HeroActiveEffectType.h"

namespace game {

class EffectBehaviourHeroActive : public EffectBehaviourSingle<HeroActiveEffectType> {};

}  // namespace game
