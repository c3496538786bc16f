// The zombie: its stats by stage and wave, enrage, the chase rhythm and standing against the hero
// or a wall, the hit flash, and what its death decides.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/support/HeroFakes.h"
#include "battle/units/Enemy.h"
#include "battle/units/Layers.h"
#include "core/ResourceLoader.h"
#include "core/UnitEvents.h"
#include "data/StageInfo.h"
#include "data/config/EnemyAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RoundInfo.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float enemyRadius = 0.5f;

class EnemyTest : public HeroFixture {
 protected:
  /// An enemy of that id from the controller's pool at position: its template (root with the
  /// three modules, centre, scaler and model, a contact trigger, a weapon on the hero) is
  /// registered on first use.
  Enemy& spawn(int id, Vector3 position, float attackSpeed = 0) {
    if (!BattleSession::getEnemyAsset(id)) {
      auto asset = std::make_shared<EnemyAsset>();
      asset->setId(id);
      asset->movementStat.movSpeed = StatFloat(2);
      asset->listWeapon.emplace_back().stat.attackSpeed = StatFloat(attackSpeed);
      PersistenceAsset::instance()->listEnemy.push_back(asset);
      engine::Resources::registerTemplate(
          ResourceLoader::joinPath({Texts::unitModelFolder, Texts::enemyTag, std::to_string(id)}),
          [](engine::SceneObject& root) {
            root.addComponent<RecordingModelPlayer>();
            root.addComponent<FakeSortingPart>();
          });
      engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(id)}),
                                          [](engine::SceneObject& root) {
        root.setTag(std::string(Texts::enemyTag));
        root.setLayer(UnitLayers::EnemyBody);
        Enemy& enemy = root.addComponent<Enemy>();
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
    engine::Ref<Enemy> enemy = controller->spawnEnemy(id, position);
    EXPECT_TRUE(enemy);
    return *enemy;
  }
  static Vector2 direction(const Enemy& enemy) { return enemy.movementModule()->movDirectionNormalized(); }
  static void kill(Enemy& enemy) {
    enemy.damageableModule()->takeDamage(nullptr, DamageData::make(enemy.life()->maxHp()), nullptr);
  }
  void setStage(int stageId) {
    StageInfo info = BattleSession::stageInfo();
    info.stageId = stageId;
    BattleSession::setStageInfo(info);
  }
};

// ---- Stats ------------------------------------------------------------------------------------

TEST_F(EnemyTest, AttackComesFromStageAndComingWave) {
  const struct {
    int stage, wave;
    float attack;
  } rows[] = {
      {3, 4, 80},  // 20 x 3 + 5 x 4
      {1, 0, 20},  // the first wave adds nothing
  };
  Enemy& enemy = spawn(30, {5, 0, 0});
  for (const auto& row : rows) {
    setStage(row.stage);
    controller->comingWaveIndex = row.wave;
    EXPECT_FLOAT_EQ(enemy.getFixedAttackPoint(0).value.toValueFloat(), row.attack) << row.stage;
    EXPECT_FLOAT_EQ(enemy.getFixedAttackPoint(1).value.toValueFloat(), row.attack) << "every weapon alike";
  }
}

TEST_F(EnemyTest, EnrageAddsOnceAndEndsWithTheNextSpawn) {
  Enemy& enemy = spawn(31, {5, 0, 0});
  const float calmSpeed = enemy.getDynamicMovSpeedPercent();
  enemy.Enrage();
  enemy.Enrage();  // a second call changes nothing more
  EXPECT_FLOAT_EQ(enemy.getDynamicAttackPoint(0), 1.0f);
  EXPECT_FLOAT_EQ(enemy.getDynamicMovSpeedPercent(), calmSpeed + 0.5f);
  EXPECT_TRUE(enemy.effectEnrage->activeSelf());

  kill(enemy);
  Enemy& again = spawn(31, {5, 0, 0});
  ASSERT_EQ(&again, &enemy) << "the pool hands the same object back";
  EXPECT_FALSE(again.isEnraged);
  EXPECT_FALSE(again.effectEnrage->activeSelf());
  EXPECT_FLOAT_EQ(again.getDynamicAttackPoint(0), 0.0f);
}

TEST_F(EnemyTest, BossByIdAndItsReceivingBuffs) {
  using C = BuffConditionType;
  outer(BuffEntity::Enemy, StatType::DmgTaken, C::IsBoss, BuffValue(0, 0.3f));
  outer(BuffEntity::Enemy, StatType::DmgTaken, C::EnemyWeakened, BuffValue(0, 0.2f));
  relicCondition(14, 0.5f);
  Enemy& plain = spawn(999, {5, 0, 0});
  Enemy& boss = spawn(1000, {-5, 0, 0});
  EXPECT_FALSE(plain.isBoss()) << "999 is the last plain id";
  EXPECT_TRUE(boss.isBoss());
  EXPECT_FLOAT_EQ(plain.getExtraReceivingDamageBuff(nullptr), 0.0f);
  EXPECT_FLOAT_EQ(boss.getExtraReceivingDamageBuff(nullptr), 0.3f);

  // A hit that leaves it under half its hp weakens it.
  plain.damageableModule()->takeDamage(nullptr, DamageData::make(plain.life()->maxHp() * 0.6f), nullptr);
  EXPECT_TRUE(plain.isWeakened);
  EXPECT_FLOAT_EQ(plain.getExtraReceivingDamageBuff(nullptr), 0.2f);
}

// ---- Chase ------------------------------------------------------------------------------------

TEST_F(EnemyTest, ReAimsForTwoSecondsThenKeepsItsDirectionForOne) {
  Hero& hero = spawnHero({.blades = 0, .position = {0, 0, 0}});
  Enemy& enemy = spawn(32, {10, 0, 0});
  stepFrames(1);
  EXPECT_NEAR(direction(enemy).x, -1, 1e-4);

  const float spawnedAt = enemy.nextDirectionToggleTime - 2;
  stepUntil([&] { return controller->time > spawnedAt + 2.1f; }, 600);
  EXPECT_FALSE(enemy.isUpdatingDirection);
  EXPECT_FLOAT_EQ(enemy.nextDirectionToggleTime, spawnedAt + 3) << "advances from the previous mark";
  hero.transform().setPosition({10, 10, 0});  // straight above the enemy: a re-aim would say (0, 1)
  stepFrames(5);
  EXPECT_NEAR(direction(enemy).y, 0, 1e-4) << "the kept phase ignores the hero";

  stepUntil([&] { return controller->time > spawnedAt + 3.1f; }, 600);
  EXPECT_TRUE(enemy.isUpdatingDirection);
  EXPECT_FLOAT_EQ(enemy.nextDirectionToggleTime, spawnedAt + 5);
  EXPECT_GT(direction(enemy).y, 0.5f);
}

TEST_F(EnemyTest, TouchingTheHeroStandsAndStrikesTouchingAWallOnlyStands) {
  spawnHero({.blades = 0, .position = {0, 0, 0}});
  Enemy& enemy = spawn(33, {0.3f, 0, 0}, 2);
  auto& weapon = *dynamic_cast<TestWeapon*>(enemy.getDefaultWeapon());
  stepFrames(2);
  ASSERT_TRUE(enemy.isTouchingHero());
  EXPECT_FALSE(enemy.checkCanBeMoved());
  const int before = weapon.attacks;
  const float start = controller->time;
  stepUntil([&] { return controller->time > start + 2.05f; }, 600);
  EXPECT_EQ(weapon.attacks - before, 4) << "two strikes a second while standing";

  Enemy& walled = spawn(34, {20, 20, 0}, 2);
  place(Texts::wallTag, {20, 20, 0}, {2, 2});
  stepFrames(2);
  EXPECT_TRUE(walled.isTouchingWall);
  EXPECT_FALSE(walled.checkCanBeMoved());
  EXPECT_TRUE(walled.validateBeforeAttacking(0));
}

TEST_F(EnemyTest, AZeroLengthAimStandsStill) {
  spawnHero({.blades = 0, .position = {4, 4, 0}});
  Enemy& enemy = spawn(35, {4, 4, 0});
  enemy.touchingHero = {};  // aim without the contact's stop
  stepFrames(1);
  EXPECT_EQ(direction(enemy), Vector2(0, 0));
}

TEST_F(EnemyTest, SortsOneBelowAUnitAtTheSameHeight) {
  Enemy& enemy = spawn(36, {3, 7, 0});
  auto* part = enemy.object().getComponentInChildren<FakeSortingPart>();
  ASSERT_NE(part, nullptr);
  stepFrames(1);
  EXPECT_EQ(part->order, BattleSession::getSortingOrderFromPosY(7) - 1);
}

// ---- Hits -------------------------------------------------------------------------------------

TEST_F(EnemyTest, HitFlashesForTwoTenthsAndAKillKeepsTheColour) {
  Enemy& enemy = spawn(37, {5, 0, 0});
  enemy.damageableModule()->takeDamage(nullptr, DamageData::make(1), nullptr);
  EXPECT_TRUE(enemy.isHitFlashing);
  const float hitAt = enemy.lastHitTime;
  stepUntil([&] { return controller->time > hitAt + 0.25f; }, 600);
  EXPECT_FALSE(enemy.isHitFlashing);

  kill(enemy);
  EXPECT_FALSE(enemy.isHitFlashing) << "a kill sets no flash to end";
}

// ---- Death ------------------------------------------------------------------------------------

struct DeathCase {
  const char* why;
  int victim;  // id of the one killed
  int other;   // id of one more left alive, 0 for none
  bool bossRound;
  bool wins;
};

class EnemyDeathTest : public EnemyTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyDeathTest, DecidesTheWinAndDropsWhereItDied) {
  const DeathCase& row = GetParam();
  RoundInfo round;
  round.roundBoss = row.bossRound;
  controller->roundInfo = &round;
  Heard<OnEnemyDieEvent> died;
  Enemy& victim = spawn(row.victim, {5, 5, 0});
  if (row.other) spawn(row.other, {-5, 0, 0});
  kill(victim);
  EXPECT_EQ(died.count, 1);
  EXPECT_EQ(controller->hasEnemy(), row.other != 0) << "the dead one left the list";
  EXPECT_EQ(victim.dropPosition(), Vector3(5, 5, 0)) << "drops start where it died, not in the pool";
  EXPECT_EQ(controller->isEnding(), row.wins);
  controller->roundInfo = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Rows, EnemyDeathTest,
                         ::testing::Values(DeathCase{"a boss wins while others live", 1001, 40, false, true},
                                           DeathCase{"the last of a boss round wins", 41, 0, true, true},
                                           DeathCase{"a plain enemy with others alive", 42, 43, true, false},
                                           DeathCase{"the last of a normal round does not", 44, 0, false, false}));

}  // namespace
}  // namespace game::testing
