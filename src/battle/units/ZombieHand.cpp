/*
 * Delays the shot on the battle controller's clock, and on death reports first and returns to the
 * pool last.
 */
#include "battle/units/ZombieHand.h"

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "core/UnitEvents.h"

namespace game {

void ZombieHand::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
  if (!callback) return;
  BattleController* controller = BattleController::instance();
  // With no controller to wait on, the shot leaves at once, so the attack still completes.
  if (!controller) {
    callback();
    return;
  }
  controller->wait(ATTACK_DELAY, [callback] { callback(); });
}

void ZombieHand::die() {
  noteDeathPosition();
  // Read before the event, so listeners cannot shift where the effect appears.
  const engine::Vector3 center = centerPoint()->position();
  OnEnemyDieEvent::trigger(engine::Ref<Enemy>(*this));
  showDeathEffect(center);
  if (MetaSpawningZombieHand* spawner = MetaSpawningZombieHand::instance()) spawner->returnHandToPool(this);
}

}  // namespace game
