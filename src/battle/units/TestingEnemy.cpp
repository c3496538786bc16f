/*
 * Waits, looks up the enemy's asset and instantiates its template under this object; a missing
 * asset and a failed instantiation end in the same warning.
 */
#include "battle/units/TestingEnemy.h"

#include <string>

#include "battle/BattleSession.h"
#include "battle/units/Enemy.h"
#include "core/ResourceLoader.h"
#include "data/config/EnemyAsset.h"
#include "engine/core/Log.h"

namespace game {

void TestingEnemy::start() {
  if (enableTesting) startRoutine(spawnAfterDelay());
}

engine::Routine TestingEnemy::spawnAfterDelay() {
  co_await engine::seconds(SPAWN_DELAY);
  const std::shared_ptr<const EnemyAsset> asset = BattleSession::getEnemyAsset(enemyId);
  engine::Ref<Enemy> enemy = asset ? engine::instantiate(ResourceLoader::getTemplateEnemy(enemyId), &object().transform())
                                   : engine::Ref<Enemy>();
  if (!enemy) {
    engine::log::warning("TestingEnemy: no enemy " + std::to_string(enemyId) + " to make");
    co_return;
  }
  enemy->setData(asset);
  // Without a spawning point the enemy stays where instantiate put it.
  if (const engine::Transform* point = spawningPoint.get()) enemy->object().transform().setPosition(point->position());
  // Set last, so whoever finds it set gets an enemy with its data and position.
  spawned = enemy;
}

}  // namespace game
