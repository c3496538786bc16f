/*
 * Replaces the content's enemies with five test kinds and lets a test supply the rounds of a stage
 * made for it. An enemy is registered twice under one id, as an asset in the content and as a
 * template for its object, and rounds refer to it by that id. Tests call useRounds before starting
 * the battle, and must set controller themselves before using killAll or enragedCount, since both
 * read its enemy list.
 */
#include "battle/support/RoundFixture.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/Register.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/StageProgressData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/EnemyAsset.h"
#include "data/config/StageAsset.h"
#include "engine/io/Resources.h"
#include "ui/Register.h"

namespace game::testing {

namespace {

template <class Unit>
void addEnemy(ContentSet& set, int id) {
  auto enemy = std::make_shared<EnemyAsset>();
  enemy->setId(id);
  set.listEnemy.push_back(enemy);
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(id)}),
                                      [](engine::SceneObject& root) { root.addComponent<Unit>(); });
}

}  // namespace

void RoundFixture::SetUp() {
  BattleFixture::SetUp();
  registerUi();
  registerBattle();
  auto set = std::make_shared<ContentSet>(*ContentLoader::content());
  // Cleared on the copy, so the set served before keeps its enemies and the new one holds just the
  // five kinds below.
  set->listEnemy.clear();
  addEnemy<Enraged<Enemy>>(*set, enemyA);
  addEnemy<Enraged<Enemy>>(*set, enemyB);
  addEnemy<Enraged<EnemyGold>>(*set, goldEnemy);
  addEnemy<Enraged<EnemyWood>>(*set, woodEnemy);
  addEnemy<Enraged<ZombieHand>>(*set, hand);
  ContentLoader::useContent(set);
  hero = &makeHero(heroAt);
}

// Ids count up from 11: the first call on a fixture gives 11, the second 12.
void RoundFixture::useRounds(std::vector<RoundInfo> rounds) {
  // A fresh id each time: a stage asset, once served, stays the same object for the engine's life.
  stageId = 10 + ++stagesMade_;
  auto stage = std::make_shared<StageAsset>();
  stage->listRound = std::move(rounds);
  engine::Resources::add<StageAsset>(ResourceLoader::joinPath({ResourcePaths::stageAssets, std::to_string(stageId)}), stage);
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(stageId)}),
      [](engine::SceneObject& root) { root.addComponent<FakeStageMap>(); });
  // The lookup takes a number one below the id, so stage 11 is asked for with 10.
  BattleSession::setStageInfo(StageProgressData::getStageInfo(stageId - 1));
}

// A bossId of 0 means no boss: 0 leaves roundBoss false, while 9 sets it and names enemy 9.
RoundInfo RoundFixture::round(std::vector<EnemyInRound> groups, int bossId) {
  RoundInfo r;
  r.listEnemyInRound = std::move(groups);
  r.roundBoss = bossId != 0;
  r.bossId = bossId;
  return r;
}

void RoundFixture::killAll() {
  // Iterates over a copy, because a dying enemy may leave the controller's list and that would
  // invalidate the loop's iterators.
  const std::vector<engine::Ref<Enemy>> living = controller->listEnemy;
  for (const engine::Ref<Enemy>& e : living)
    if (Enemy* enemy = e.get()) enemy->die();
}

// Counts enemies by their isEnraged flag, not by calls, so one enraged twice still adds 1.
int RoundFixture::enragedCount() const {
  int n = 0;
  for (const engine::Ref<Enemy>& e : controller->listEnemy)
    if (const Enemy* enemy = e.get(); enemy && enemy->isEnraged) ++n;
  return n;
}

}  // namespace game::testing
