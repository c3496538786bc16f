#include "battle/units/ZombieHand.h"

#include "battle/MetaSpawningZombieHand.h"
#include "core/UnitEvents.h"

namespace game {

void ZombieHand::die() {
  Combatant::die();
  OnEnemyDieEvent::trigger(engine::Ref<Enemy>(*this));
  if (MetaSpawningZombieHand* spawner = MetaSpawningZombieHand::instance()) spawner->returnHandToPool(this);
}

}  // namespace game
