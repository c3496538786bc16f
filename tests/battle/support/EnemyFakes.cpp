#include "battle/support/EnemyFakes.h"

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/units/Texts.h"
#include "engine/io/Resources.h"

namespace game::testing {

void registerTestEnemy(int id, float attackSpeed, Enemy& (*addEnemy)(engine::SceneObject&)) {
  auto asset = std::make_shared<EnemyAsset>();
  asset->setId(id);
  asset->movementStat.movSpeed = StatFloat(2);
  asset->listWeapon.emplace_back().stat.attackSpeed = StatFloat(attackSpeed);
  PersistenceAsset::instance()->listEnemy.push_back(asset);
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({Texts::unitModelFolder, Texts::enemyTag, std::to_string(id)}), [](engine::SceneObject& root) {
        auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
        skeleton.setSkeletonData(engine::SkeletonData::fromJson(enemyModelSkeleton, "enemy"));
        auto& model = root.addComponent<RecordingModelPlayer>();
        model.skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
        root.addComponent<FakeSortingPart>();
      });
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(id)}),
                                      [addEnemy](engine::SceneObject& root) {
    root.setTag(std::string(Texts::enemyTag));
    root.setLayer(UnitLayers::EnemyBody);
    Enemy& enemy = addEnemy(root);
    root.addComponent<MovementModule>();
    root.addComponent<DamageableModule>();
    root.addComponent<LifeBigNumber>();
    root.addComponent<engine::TriggerBody2D>();
    auto& body = root.addComponent<engine::CircleCollider2D>();
    body.setTrigger(true);
    body.setRadius(enemyRadius);
    engine::Ref<engine::SceneObject> center = engine::SceneObject::create("Center", &root.transform());
    enemy.setCenterPoint(&center->transform());
    engine::Ref<engine::SceneObject> scaler = engine::SceneObject::create("Scaler", &root.transform());
    engine::SceneObject::create("Model", &scaler->transform());
    enemy.scaler = engine::Ref<engine::Transform>(scaler->transform());
    engine::Ref<engine::SceneObject> effect = engine::SceneObject::create("Enrage", &root.transform());
    enemy.effectEnrage = effect;
    engine::Ref<engine::SceneObject> attacker = engine::SceneObject::create("Attacker", &root.transform());
    attacker->addComponent<AttackerModule>().listTargetTag =
        std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::heroTag)});
    engine::SceneObject::create("Weapon", &attacker->transform())->addComponent<TestWeapon>();
  });
}

FakeBot& EnemyFixture::spawnBot(engine::Vector3 position) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create("Bot");
  root->transform().setPosition(position);
  root->setTag(std::string(Texts::botTag));
  root->setLayer(UnitLayers::BotBody);
  root->addComponent<DamageableModule>();
  root->addComponent<LifeBigNumber>();
  root->addComponent<engine::TriggerBody2D>();
  auto& body = root->addComponent<engine::CircleCollider2D>();
  body.setTrigger(true);
  body.setRadius(0.5f);
  FakeBot& bot = root->addComponent<FakeBot>();
  bot.setData(std::make_shared<CombatantAsset>());
  controller->listBotAttackEnemy.emplace_back(bot);
  return bot;
}

ZombieHand& EnemyFixture::raiseHand(engine::Vector3 position) {
  if (!BattleSession::getEnemyAsset(ZombieHand::enemyID))
    registerTestEnemy(ZombieHand::enemyID, 0, [](engine::SceneObject& root) -> Enemy& { return root.addComponent<ZombieHand>(); });
  auto& spawner = engine::SceneObject::create("Hands")->addComponent<MetaSpawningZombieHand>();
  spawner.spawnBruiedHand(ZombieHand::enemyID);
  EXPECT_EQ(spawner.listHand.size(), 1u);
  ZombieHand& hand = *spawner.listHand.front();
  hand.object().transform().setPosition(position);
  return hand;
}

engine::SkeletonAnimation& EnemyFixture::skeletonOf(const Enemy& enemy) {
  return *enemy.characterPlayer()->skeletonAnimation;
}

}  // namespace game::testing
