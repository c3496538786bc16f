// The enemy kinds: the bot hunter's choice of bot, the home raiders' switch between hero and home
// and their hits on it, and the buried hand's delayed shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/support/EnemyFakes.h"
#include "battle/support/MapFixture.h"
#include "battle/units/EnemyAttackBot.h"
#include "battle/units/EnemyGold.h"
#include "battle/units/EnemyWood.h"
#include "battle/units/ZombieHand.h"
#include "core/ObjectPooler.h"
#include "engine/core/Trace.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Sets the special enemies against bots, a hero and a home, and checks whom they target, what
// stops their walk and when their blows count. A bot hunter holds the bot it picked until that bot
// dies, a raider chooses by how far the hero is from the home, and a hand stands still and shoots
// after a delay. Strikes and damage to the home are counted apart, by the test weapon and by a
// counting subclass. Contacts and new targets need a frame step to show, so the tests step before
// reading them.
class EnemyVariantsTest : public EnemyFixture {
 protected:
  /// The home of the battle at position: tagged as a building, with its hit points.
  BuildingHome& placeHome(Vector3 position) {
    addBuildingAssets();
    BuildingHome& home = makeRealHome(position);
    home.object().setTag(std::string(Texts::buildingTag));
    home.setData(::game::testing::assetOf(BuildingType::Home), false);
    return home;
  }
};

/// A raider that counts the hits its weapons deal to the home.
template <class Raider>
struct CountingRaider : Raider {
  int homeHits = 0;
  void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& hit) override {
    // Compared with the one home instance, so blows that land on the hero or a bot are left out.
    if (target == BuildingHome::instance()) ++homeHits;
    // Passes the hit on, so the raider under test keeps its own handling and the count is only
    // added to it.
    Raider::onDamageDealt(weaponIndex, target, hit);
  }
};

// ---- Bot hunters ------------------------------------------------------------------------------

TEST_F(EnemyVariantsTest, ABotHunterKeepsTheBotItPickedUntilThatOneDies) {
  spawnHero({.blades = 0, .position = {-20, -20, 0}});
  FakeBot& near = spawnBot({3, 0, 0});   // squared distance 9
  FakeBot& far = spawnBot({0, 4, 0});    // squared distance 16
  EnemyAttackBot& enemy = spawn<EnemyAttackBot>(60, {0, 0, 0});
  stepFrames(1);
  EXPECT_EQ(enemy.targetBot.get(), &near);
  EXPECT_EQ(enemy.enemyState, EnemyTargetType::TargetBot);
  EXPECT_EQ(enemy.attackingTarget(), &near);

  // Now 1.5 away, a squared distance of 2.25 against about 9 for the picked bot, so a fresh choice
  // would switch.
  far.object().transform().setPosition(enemy.object().transform().position() + Vector3{0, 1.5f, 0});
  stepFrames(2);
  EXPECT_EQ(enemy.targetBot.get(), &near) << "a nearer bot does not take it off its bot";

  kill(near);
  // Checked with no step in between: the target must go with the death itself, while the next
  // choice waits for the following frame.
  EXPECT_EQ(enemy.targetBot.get(), nullptr) << "OnBotDie drops it";
  EXPECT_FALSE(enemy.isTouchingTargetBot);
  stepFrames(1);
  EXPECT_EQ(enemy.targetBot.get(), &far);
  kill(far);
  stepFrames(1);
  EXPECT_EQ(enemy.enemyState, EnemyTargetType::TargetHero) << "no bot left: the hero";
}

TEST_F(EnemyVariantsTest, ABotHunterWalksThroughTheHeroAndStrikesOnThePlainTest) {
  spawnHero({.blades = 0, .position = {0, 0, 0}});
  EnemyAttackBot& enemy = spawn<EnemyAttackBot>(61, {-2, 0, 0});
  stepUntil([&] { return enemy.isTouchingHero(); }, 300);
  ASSERT_TRUE(enemy.isTouchingHero());
  EXPECT_TRUE(enemy.checkCanBeMoved()) << "the hero does not stop it";
  // No bot exists yet, so the contact with the hero is the only thing that can allow this strike.
  EXPECT_TRUE(enemy.validateBeforeAttacking(0)) << "touching the hero counts for the strike";
  const float x = enemy.object().transform().position().x;
  stepFrames(5);
  EXPECT_GT(enemy.object().transform().position().x, x) << "it walks on through the hero";

  // On the far side of the hero on the same line, so the way to the bot leads through him.
  FakeBot& bot = spawnBot({3, 0, 0});
  stepUntil([&] { return enemy.isTouchingTargetBot; }, 300);
  EXPECT_TRUE(enemy.isTouchingTargetBot) << "it walks up to its bot";
  EXPECT_FALSE(enemy.checkCanBeMoved()) << "its bot stops it";
  EXPECT_TRUE(enemy.validateBeforeAttacking(0));
  // Moved away alive, so the contact has to end by distance and not through the bot's death.
  bot.object().transform().setPosition({30, 30, 0});
  stepFrames(2);
  EXPECT_FALSE(enemy.isTouchingTargetBot);
}

// ---- Home raiders -----------------------------------------------------------------------------

TEST_F(EnemyVariantsTest, RaidersGoForTheHomeWhileTheHeroIsFarFromIt) {
  Hero& hero = spawnHero({.blades = 0, .position = {17, 0, 0}});
  placeHome({0, 0, 0});
  EnemyWood& wood = spawn<EnemyWood>(70, {0, -30, 0});
  EnemyGold& gold = spawn<EnemyGold>(71, {0, 30, 0});
  const struct {
    // The home stands at 0, so this is also the hero's distance from it: 17 squared is 289, under
    // 300, and 17.4 squared is 302.76, over it. The raiders' own distance of 30 plays no part.
    float heroX;
    EnemyTargetType state;
  } rows[] = {
      {17.0f, EnemyTargetType::TargetHero},      // just inside √300
      {17.4f, EnemyTargetType::TargetBuilding},  // just outside
      {17.4f, EnemyTargetType::TargetBuilding},  // the choice stays while the hero stays far
      {17.0f, EnemyTargetType::TargetHero},      // and back
  };
  // The process id in the name keeps test runs side by side from writing to the same file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_enemy_raid_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  for (const auto& row : rows) {
    hero.transform().setPosition({row.heroX, 0, 0});
    stepFrames(1);
    for (Enemy* enemy : {static_cast<Enemy*>(&wood), static_cast<Enemy*>(&gold)}) {
      EXPECT_EQ(enemy->enemyState, row.state) << row.heroX;
      EXPECT_EQ(hero.isEnemyAttackingBuilding, row.state == EnemyTargetType::TargetBuilding) << row.heroX;
    }
  }
  // Closed before the file is read, so that the lines still buffered are in it.
  engine::trace::close();
  std::ifstream in(path);
  int switches = 0;
  // Adds 1 for each matching line. The first row is no switch, since the raiders already go for
  // the hero; 17 to 17.4 and back makes two for each of the two raiders.
  for (std::string line; std::getline(in, line);) switches += line.find(R"("kind":"enemy.raid")") != std::string::npos;
  std::remove(path.c_str());
  EXPECT_EQ(switches, 4) << "each raider traces its two switches, not the frames between";
}

TEST_F(EnemyVariantsTest, ARaiderBackFromItsPoolHitsTheHomeOncePerAttackHit) {
  // At 30 from the home the hero is well past the switching distance, so the raider goes for the
  // home.
  spawnHero({.blades = 0, .position = {30, 0, 0}});
  placeHome({0, 0, 0});
  using Wood = CountingRaider<EnemyWood>;
  Wood* raider = nullptr;
  // Spawned three times from the pool: a hit listener left over from each life would deal three
  // hits per mark.
  for (int life = 0; life < 3; ++life) {
    Wood& enemy = spawn<Wood>(72, {0.5f, 0, 0}, 3);
    if (raider) {
      ASSERT_EQ(&enemy, raider) << "the pool hands the same object back";
    }
    raider = &enemy;
    if (life < 2) kill(enemy);
  }
  stepFrames(2);
  ASSERT_TRUE(raider->isCollidingHome());
  ASSERT_EQ(raider->enemyState, EnemyTargetType::TargetBuilding);
  EXPECT_TRUE(raider->validateBeforeAttacking(0));
  EXPECT_TRUE(raider->checkCanBeMoved()) << "touching the home does not stop it";

  auto& weapon = *dynamic_cast<TestWeapon*>(raider->getDefaultWeapon());
  const int strikes = weapon.attacks;
  stepSeconds(1.0f);
  EXPECT_GT(weapon.attacks, strikes) << "its weapon keeps striking at the home";
  EXPECT_EQ(raider->homeHits, 0) << "the strike itself never hits the home";

  // The weapon goes on striking during these steps, yet the count rises only with the animation,
  // to 1 and then 2.
  for (int event = 1; event <= 2; ++event) {
    skeletonOf(*raider).state().setAnimation(0, "attack", false);
    stepSeconds(0.2f);
    EXPECT_EQ(raider->homeHits, event) << "one hit per attack-hit mark";
  }
}

// ---- The buried hand --------------------------------------------------------------------------

TEST_F(EnemyVariantsTest, AHandShootsThreeTenthsOfABattleSecondIntoItsAttack) {
  spawnHero({.blades = 0, .position = {0, 0, 0}});
  ZombieHand& hand = raiseHand({5, 0, 0});
  EXPECT_FALSE(hand.checkCanBeMoved());
  EXPECT_FALSE(controller->hasEnemy()) << "hands are not round enemies";
  auto& weapon = *dynamic_cast<TestWeapon*>(hand.getDefaultWeapon());
  // The delay of 0.3 runs on the battle clock: at speed 1 it ends after 0.3 engine seconds, at
  // speed 2 after 0.15. Each pair brackets that moment by 0.02.
  const struct {
    float speed, before, after;  // game speed; engine seconds just before and after the shot
  } rows[] = {{1, 0.28f, 0.32f}, {2, 0.13f, 0.17f}};
  for (const auto& row : rows) {
    BattleSession::setTimeScale(row.speed);
    const int shots = weapon.attacks;
    hand.startAttack(0, weapon.attackCallback());
    stepSeconds(row.before);
    EXPECT_EQ(weapon.attacks, shots) << row.speed;
    stepSeconds(row.after - row.before);
    EXPECT_EQ(weapon.attacks, shots + 1) << row.speed;
  }
  BattleSession::setTimeScale(1);

  // Its death hands it back once, however often it is told.
  ObjectPooler& pool = *MetaSpawningZombieHand::instance()->poolerBuriedHand;
  kill(hand);
  // Told again after it has already gone back. A second entry in the pool could hand the same
  // object to two spawns at once.
  hand.die();
  EXPECT_EQ(std::count_if(pool.pooledObjects.begin(), pool.pooledObjects.end(),
                          [&](const engine::Ref<engine::SceneObject>& o) { return o.get() == &hand.object(); }),
            1);
}

}  // namespace
}  // namespace game::testing
