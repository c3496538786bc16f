// The round operations of the battle controller: a round's rings of enemies around the hero, its
// boss, and the extra-enemies loop that enrages what is left and sends the first group again.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/Texts.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyGold.h"
#include "battle/units/EnemyWood.h"
#include "battle/units/Hero.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "core/ListExtensions.h"
#include "core/RMaths.h"
#include "data/config/RoundInfo.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace game {

namespace {

engine::Vector3 heroCentre() {
  const Hero* hero = Hero::instance();
  return hero ? hero->currentPosition() : engine::Vector3{};
}

bool isRaider(const engine::Ref<Enemy>& enemy) {
  const Enemy* e = enemy.get();
  return dynamic_cast<const EnemyGold*>(e) || dynamic_cast<const EnemyWood*>(e);
}

}  // namespace

// Places count enemies at even angles on a circle of ROUND_RING_RADIUS around the hero, or around
// the origin when there is no hero. A count of 4 gives 0, 90, 180 and 270 degrees; a count of 0
// never enters the loop, so the division by count is not reached. The centre is read once, so the
// whole ring shares it.
int BattleController::spawnRing(int enemyId, int count, std::vector<engine::Vector3>* points) {
  const engine::Vector3 centre = heroCentre();
  int spawned = 0;
  for (int i = 0; i < count; ++i) {
    const engine::Vector2 offset =
        RMaths::calculateOffsetByDegreeAndDistance(360.f / static_cast<float>(count) * static_cast<float>(i), ROUND_RING_RADIUS);
    const engine::Vector3 point{centre.x + offset.x, centre.y + offset.y, centre.z};
    // Recorded before the spawn and whatever its result, so points may hold more entries than the
    // returned count.
    if (points) points->push_back(point);
    // An id the catalogue lacks gives none (logged by spawnEnemy); the rest of the round comes.
    if (spawnEnemy(enemyId, point)) ++spawned;
  }
  return spawned;
}

void BattleController::spawnNextEnemyRound() {
  if (!stageAsset || comingWaveIndex < 0 || comingWaveIndex >= static_cast<int>(stageAsset->listRound.size())) {
    engine::log::error("BattleController: no round " + std::to_string(comingWaveIndex) + " to spawn");
    return;
  }
  roundInfo = &stageAsset->listRound[static_cast<std::size_t>(comingWaveIndex)];
  spawnEnemyRound(*roundInfo);
  // At most one extra-enemies loop is kept: the last round's loop is stopped before its handle is
  // overwritten, or it would go on sending its own first group beside the new one. The new loop
  // holds a pointer into stageAsset->listRound across its waits, so that list must not be
  // reallocated while the loop runs.
  if (extraEnemiesRoutine.running()) stopRoutine(extraEnemiesRoutine);
  extraEnemiesRoutine = startRoutine(spawnExtraEnemiesAfterDelay(EXTRA_ENEMIES_DELAY, roundInfo));
  EventBus::triggerEvent(OnNewRoundStart{});
  // Moved on last, so the trace in spawnEnemyRound and a handler called during OnNewRoundStart
  // still see the zero-based index of the round just spawned.
  ++comingWaveIndex;
}

void BattleController::spawnEnemyRound(const RoundInfo& round) {
  spawnPositions.clear();
  int spawned = 0;
  for (const EnemyInRound& group : round.listEnemyInRound) spawned += spawnRing(group.enemyId, group.count, &spawnPositions);
  // The boss lands on a point drawn from those of all the round's groups, which is why the rings
  // come first and spawnPositions is emptied per round.
  if (round.roundBoss) {
    const engine::Vector3 at = ListExtensions::sampleOne(spawnPositions);
    if (spawnEnemy(round.bossId, at)) ++spawned;
  }
  engine::trace::emit(Texts::traceRoundSpawn,
                      {{"wave", comingWaveIndex}, {"enemies", spawned}, {"bossId", round.roundBoss ? round.bossId : 0}});
}

void BattleController::respawnFirstGroup(const RoundInfo& round) {
  if (round.listEnemyInRound.empty()) return;
  const EnemyInRound& first = round.listEnemyInRound.front();
  // Null leaves spawnPositions with the points of the round's own spawn.
  spawnRing(first.enemyId, first.count, nullptr);
}

engine::Routine BattleController::spawnExtraEnemiesAfterDelay(float delay, const RoundInfo* round) {
  for (;;) {
    co_await engine::seconds(delay);
    // The pause is looked at when the delay has run out, so a battle paused at that moment holds
    // the enraging back until the wait ends.
    if (isPaused()) co_await engine::wait(waitWhileBusy);
    if (!hasEnemy()) {
      // The loop clears its own handle when no enemy is left, so the controller does not keep one
      // to a finished routine.
      extraEnemiesRoutine = {};
      co_return;
    }
    // Enraging may end or spawn nothing, but a copy keeps the walk safe whatever an enemy does.
    const std::vector<engine::Ref<Enemy>> living = listEnemy;
    engine::trace::emit(Texts::traceWaveEnrage, {{"enemies", static_cast<int>(living.size())}});
    for (const engine::Ref<Enemy>& enemy : living)
      if (Enemy* e = enemy.get()) e->Enrage();
    // Tests the current list, not the copy, so changes made by Enrage count. One EnemyGold or
    // EnemyWood still listed holds the first group back for this pass; the enraging itself goes
    // ahead either way.
    if (round && std::none_of(listEnemy.begin(), listEnemy.end(), isRaider)) respawnFirstGroup(*round);
  }
}

}  // namespace game
