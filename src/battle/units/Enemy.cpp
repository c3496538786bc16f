#include "battle/units/Enemy.h"

#include "battle/BattleController.h"
#include "core/UnitEvents.h"
#include "data/config/EnemyAsset.h"
#include "data/config/RoundInfo.h"

namespace game {

int Enemy::enemyId() const {
  const auto* enemyAsset = dynamic_cast<const EnemyAsset*>(asset.get());
  return enemyAsset ? enemyAsset->id() : 0;
}

engine::Vector3 Enemy::dropPosition() const { return object().transform().position(); }

void Enemy::onSpawned() {
  Combatant::onSpawned();
  isEnraged = false;
}

void Enemy::die() {
  Combatant::die();
  if (BattleController* controller = BattleController::instance()) controller->returnEnemyToPool(*this);
  OnEnemyDieEvent::trigger(engine::Ref<Enemy>(*this));
  BattleController* controller = BattleController::instance();
  if (!controller) return;
  const bool lastOfBossRound = !controller->hasEnemy() && controller->roundInfo && controller->roundInfo->roundBoss;
  if (isBoss() || lastOfBossRound) controller->endGameSlowMotion(GameResult::Win);
}

}  // namespace game
