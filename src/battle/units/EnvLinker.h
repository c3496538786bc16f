#pragma once
// EnvLinker: a scene singleton linking the battle scene's containers, the main player's bar and
// the enemies' explosion pool. Kept for the scenes that carry it; nothing reads it.
#include "battle/units/HpBarNc.h"
#include "core/ObjectPooler.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnvLinker : public SingletonBehaviour<EnvLinker> {
 public:
  engine::Ref<engine::Transform> enemyContainer;
  engine::Ref<engine::Transform> spellContainer;
  engine::Ref<HpBarNc> mainPlayerHpBar;
  engine::Ref<ObjectPooler> enemyExplosionPooler;
};

}  // namespace game
