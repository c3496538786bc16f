#include "battle/support/BattleFixture.h"

#include "battle/BattleSession.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/io/Resources.h"

namespace game::testing {

BattleScene buildBattleScene() {
  auto set = std::make_shared<ContentSet>();
  for (int stageId : {1, 2}) {
    auto stage = std::make_shared<StageAsset>();
    stage->listRound.resize(2);
    set->stages[stageId] = stage;
    engine::Resources::registerTemplate(
        ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(stageId)}),
        [](engine::SceneObject& root) { root.addComponent<FakeStageMap>(); });
  }
  for (int id : {BattleScene::enemyA, BattleScene::enemyB}) {
    auto enemy = std::make_shared<EnemyAsset>();
    enemy->setId(id);
    set->listEnemy.push_back(enemy);
    engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(id)}),
                                        [](engine::SceneObject& root) { root.addComponent<FakeEnemy>(); });
  }
  auto playQuest = std::make_shared<QuestAsset>();
  playQuest->timedInfo = {TimedRewardId::QdPlayStage1, TimedStyle::FixedHour, 0, 3, TimedCycle::Daily};
  set->listQuestAsset.push_back(playQuest);
  for (TimedRewardId kill : {TimedRewardId::QdDefeatEnemies, TimedRewardId::QdDefeatBoss, TimedRewardId::QdTreasure}) {
    auto quest = std::make_shared<QuestAsset>();
    quest->timedInfo = {kill, TimedStyle::FixedHour, 0, 101, TimedCycle::Daily};
    set->listQuestAsset.push_back(quest);
  }
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemWeapon),
                                      [](engine::SceneObject& root) { root.addComponent<ItemWeapon>(); });
  // The pick-up's model: the first-tier blade, an empty stand-in.
  engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::heroBladePath, "1"}), [](engine::SceneObject&) {});
  ContentLoader::useContent(set);
  TimedRewardScheduler::lateInit();

  BattleScene scene;
  scene.gameplay = engine::SceneObject::create("Gameplay");
  scene.enemies = engine::SceneObject::create("Enemies");
  IngameResourceHolder& holder = engine::SceneObject::create("Holder")->addComponent<IngameResourceHolder>();
  holder.gameplayContainer = engine::Ref<engine::Transform>(scene.gameplay->transform());
  holder.enemyContainer = engine::Ref<engine::Transform>(scene.enemies->transform());
  scene.player = &engine::SceneObject::create("Player")->addComponent<FakePlayerMain>();
  BattleSession::setStageInfo(StageProgressData::getStageInfo(0));
  return scene;
}

void BattleFixture::SetUp() {
  Fixture::SetUp();
  battleJournal().clear();
  const BattleScene scene = buildBattleScene();
  gameplay = scene.gameplay;
  enemies = scene.enemies;
  player = scene.player;
}

void BattleFixture::TearDown() {
  battleJournal().clear();
  Fixture::TearDown();
}

BattleController& BattleFixture::makeController() {
  return engine::SceneObject::create("BattleController")->addComponent<BattleController>();
}

BattleController& BattleFixture::startBattle() {
  Heard<OnGameInitializedEvent> initialized;
  BattleController& controller = makeController();
  stepUntil([&] { return initialized.count > 0; }, 30);
  return controller;
}

FakeHero& BattleFixture::makeHero(engine::Vector3 position) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("Hero");
  obj->transform().setPosition(position);
  return obj->addComponent<FakeHero>();
}

FakeHome& BattleFixture::makeHome(engine::Vector3 position) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("Home");
  obj->transform().setPosition(position);
  return obj->addComponent<FakeHome>();
}

}  // namespace game::testing
