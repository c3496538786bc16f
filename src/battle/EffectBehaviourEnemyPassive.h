#pragma once
// EffectBehaviourEnemyPassive: an effect holder keyed by enemies' passive skills; each effect shows its marker
// while it is active.
#include "battle/EffectBehaviourSingle.h"
#include "battle/EnemyPassiveEffectType.h"

namespace game {

class EffectBehaviourEnemyPassive : public EffectBehaviourSingle<EnemyPassiveEffectType> {};

}  // namespace game
