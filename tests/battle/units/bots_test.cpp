// The allied bots, the carpenter, the four barracks and the pets: the chase square and the patrol,
// the soldier's contact target, the umbrella man's streak, the stats of each class, the
// carpenter's trees and reflect, recruiting up to the limit, the lists across battles, and the
// pet's wander, dash and rest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleSession.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/WeaponPet.h"
#include "battle/support/BotFakes.h"
#include "battle/support/HeroFakes.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Enemy.h"
#include "battle/units/Layers.h"
#include "battle/units/Pet.h"
#include "core/ResourceLoader.h"
#include "data/BuffKey.h"
#include "data/BuildingProgressData.h"
#include "data/config/EnemyAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/PetAsset.h"
#include "engine/io/Resources.h"
#include "engine/testing/ForceRandom.h"
#include "engine/world/CircleCollider2D.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using B = BuildingType;
using C = BuffConditionType;
using E = BuffEntity;
using S = StatType;

constexpr int enemyId = 40;
// The centre of the patrol and of the chase square. The square reaches 5 to each side, so it spans
// x from -3 to 7 and y from -4 to 6.
const Vector3 bonfireAt{2, 1, 0};
// At x = 10 this lies outside the chase square, so a new bot starts outside it too.
const Vector3 barracksAt{10, 0, 0};

// Shared ground for the bot, carpenter and pet tests: a battle with a bonfire and barracks assets,
// plus helpers that recruit, buff, spawn and kill.
class BotTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    // outerBuilding reads through this optional, so it must hold a value; one that is already
    // there is kept.
    if (!player->outterBuff) player->outterBuff.emplace();
    makeBonfire(bonfireAt);
    addBarracksAssets(make);
  }

  /// A barracks of class T for the type, unlocked and given its asset; bots made of make.
  template <class T>
  T& barracks(B type, Vector3 at = barracksAt) {
    // The templates are registered before the slot gets its data, so they are in place by the time
    // a completion asks for a bot.
    registerBotTemplates(type, make);
    T& slot = makeBarracks<T>(type, at);
    slot.setData(barracksAssetOf(type), false);
    return slot;
  }
  /// Logs poured to the cost (the first time), or one more redraw of the complete slot.
  static void complete(MapBuilding& slot) { slot.build(slot.requireLogCount - slot.logProgress); }
  template <class Bot, class T>
  Bot& recruit(B type) {
    // Each call builds a new barracks for the type; it does not reuse an earlier one. The newest
    // bot stands last in the static list, which is why back() is the one just recruited.
    T& slot = barracks<T>(type);
    complete(slot);
    EXPECT_FALSE(T::listBot().empty());
    return *T::listBot().back();
  }
  void outerBuilding(S stat, B type, BuffValue value, C condition = C::None) {
    BuffTextFormatter::KeyBuffer key;
    // Without a condition the key is built from three parts, not from four with None in the last
    // place. Values stack on what is there, so a second call with the same key adds to the first.
    // In BuffValue the first number serves as a plain amount, the second as a share: {0, 0.1f} is
    // ten percent.
    player->outterBuff->stack(condition == C::None ? key.build(E::Building, stat, type) : key.build(E::Building, stat, type, condition),
                              value);
  }
  // Same key, but stacked on the level-up buffs, and the condition is always part of it.
  void levelUpBuilding(S stat, B type, C condition, BuffValue value) {
    BuffTextFormatter::KeyBuffer key;
    player->levelUpBuff.stack(key.build(E::Building, stat, type, condition), value);
  }
  /// A still enemy (no hero to chase) with a body trigger of radius 0.5.
  Enemy& enemyAt(Vector3 position) {
    // The asset doubles as the mark that both templates are registered, so later calls go straight
    // to the spawn.
    if (!BattleSession::getEnemyAsset(enemyId)) {
      auto asset = std::make_shared<EnemyAsset>();
      asset->setId(enemyId);
      asset->movementStat.movSpeed = StatFloat(0);
      PersistenceAsset::instance()->listEnemy.push_back(asset);
      engine::Resources::registerTemplate(
          ResourceLoader::joinPath({Texts::unitModelFolder, Texts::enemyTag, std::to_string(enemyId)}),
          [](engine::SceneObject& root) { root.addComponent<RecordingModelPlayer>(); });
      // The root carries the tag, the layer, the modules and the trigger; the scaler below it
      // holds an empty model slot.
      engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(enemyId)}),
                                          [](engine::SceneObject& root) {
        root.setTag(std::string(Texts::enemyTag));
        root.setLayer(UnitLayers::EnemyBody);
        Enemy& enemy = root.addComponent<Enemy>();
        engine::Ref<engine::SceneObject> scaler = engine::SceneObject::create("Scaler", &root.transform());
        engine::SceneObject::create("Model", &scaler->transform());
        enemy.scaler = engine::Ref<engine::Transform>(scaler->transform());
        root.addComponent<MovementModule>();
        root.addComponent<DamageableModule>();
        root.addComponent<LifeBigNumber>();
        auto& body = root.addComponent<engine::CircleCollider2D>();
        body.setTrigger(true);
        body.setRadius(0.5f);
      });
    }
    // Spawned through the controller, not instantiated directly, so the enemy enters the battle
    // the way the game's own do.
    engine::Ref<Enemy> enemy = controller->spawnEnemy(enemyId, position);
    EXPECT_TRUE(enemy);
    return *enemy;
  }
  static void kill(IDamageable& unit) {
    // One hit of twice the maximum hp through the normal damage path, with no dealer named. It
    // works on trees as well as on units.
    unit.damageableModule()->takeDamage(nullptr, DamageData::make(unit.damageableModule()->life()->maxHp() * 2), nullptr);
  }
  // A unit that stands still gives (0, 0), which the tests use as the sign of a stop.
  static Vector2 direction(const Combatant& unit) { return unit.movementModule()->movDirectionNormalized(); }
  static float multiplierOf(std::string_view key, int relicId) { return Combatant::getMultiplierBuff(relicId, key); }

  // Handed to addBarracksAssets in SetUp and to the template registration in barracks, so a test
  // that wants a slow or harmless bot changes it before it recruits.
  BotMake make;
};

// ---- Fighting bots --------------------------------------------------------------------------------

TEST_F(BotTest, ChaseSquareHasStrictBounds) {
  const auto& bot = recruit<BotSolider, BuildingSolider>(B::BotSoldier);
  // Half a side is 5 around (2, 1): x = 7 is out and 6.99 is in; y = 6 is out and -3.99 is in.
  const struct {
    Vector3 point;
    bool inside;
  } rows[] = {
      {{bonfireAt.x + 5, bonfireAt.y, 0}, false},     // the right edge itself is outside
      {{bonfireAt.x + 4.99f, bonfireAt.y, 0}, true},  // just inside it
      {{bonfireAt.x - 5, bonfireAt.y, 0}, false},     // the left edge
      {{bonfireAt.x, bonfireAt.y + 5, 0}, false},     // the top edge
      {{bonfireAt.x, bonfireAt.y - 4.99f, 0}, true},  // just above the bottom edge
  };
  for (const auto& row : rows) EXPECT_EQ(bot.isInsideChaseSquare(row.point), row.inside) << row.point.x << "," << row.point.y;
}

TEST_F(BotTest, PatrolPointComesFromTheDrawsAroundTheBonfire) {
  auto& bot = recruit<BotArcher, BuildingArcher>(B::BotArcher);
  ASSERT_EQ(bot.transform().position(), barracksAt) << "the bot stands where its model put it";
  // A draw from 0 to 1 maps to an offset from -5 to +5: 0.5 gives 0 and 1.0 gives +5, hence the
  // point (2, 6). The draws must be queued before the step, since the first frame picks the point.
  engine::testing::forceRandom({0.5f, 1.0f});  // a = 0, b = +5
  step();
  EXPECT_EQ(bot.patrolPoint, (Vector3{bonfireAt.x, bonfireAt.y + 5, 0}));
  // From (10, 0) to (2, 6): 10 units at speed 2.
  EXPECT_NEAR(bot.patrolTimeLeft, 5.0f, 1e-4f);
  // The way is (-8, 6) with length 10, which normalizes to (-0.8, 0.6).
  EXPECT_NEAR(direction(bot).x, -0.8f, 1e-5f);
  EXPECT_NEAR(direction(bot).y, 0.6f, 1e-5f);
  // The last 0.1 s of the leg it stands.
  bot.patrolTimeLeft = 0.09f + BattleSession::deltaTimeGetter()();
  // The step takes one frame off the time and leaves 0.09, just under the 0.1 at which the bot
  // stops.
  step();
  EXPECT_EQ(direction(bot), (Vector2{0, 0}));
}

TEST_F(BotTest, SoldierDropsATargetThatWalksOutAndTakesTheNearest) {
  make.movSpeed = 0;        // it stands where it is
  make.attackSpeed = 0;     // and never strikes, so nobody dies
  auto& bot = recruit<BotSolider, BuildingSolider>(B::BotSoldier);
  Enemy& near = enemyAt(barracksAt + Vector3{1.5f, 0, 0});
  Enemy& far = enemyAt(barracksAt + Vector3{2.5f, 0, 0});
  stepFrames(2);
  ASSERT_EQ(bot.attackingTarget(), static_cast<IDamageable*>(&near)) << "the nearest detected";
  // At 0.6 from the bot the enemy's trigger of radius 0.5 reaches into the bot's own, which sets
  // the contact.
  near.transform().setPosition(barracksAt + Vector3{0.6f, 0, 0});  // walks into the bot
  stepFrames(2);
  ASSERT_TRUE(bot.isTouchingTarget);
  // Now 3.5 away, it is farther than the other enemy at 2.5, so a fresh choice of the nearest must
  // change the target.
  near.transform().setPosition(barracksAt + Vector3{3.5f, 0, 0});
  stepFrames(2);
  EXPECT_FALSE(bot.isTouchingTarget) << "the target left the bot's trigger";
  EXPECT_EQ(bot.attackingTarget(), static_cast<IDamageable*>(&far)) << "the nearest the detector still reports";
}

TEST_F(BotTest, UmbrellaStreakCountsKillsUpToTheCardAndEndsFiveSecondsLater) {
  const struct {
    float limit;
    float count;
  } rows[] = {
      {5, 3},  // three kills in the streak
      {2, 2},  // the card's limit caps the count
      {0, 0},  // without the card nothing counts
  };
  for (const auto& row : rows) {
    // Buffs stack, so without this reset the second row would run with a limit of 5 + 2 = 7 and
    // not 2.
    player->levelUpBuff = {};
    levelUpBuilding(S::LimitCount, B::BotUmbrella, C::Killed, BuffValue(row.limit, 0));
    auto& bot = recruit<BotZideradev, BuildingZideradev>(B::BotUmbrella);
    for (int kill = 0; kill < 3; ++kill) {
      // The null target stands for an enemy that is gone after the blow, which the umbrella man
      // counts as a kill. The hits fall at 0, 1 and 2 s.
      bot.onDamageDealt(0, nullptr, DamageData::make(1.f));  // its target is gone after the hit
      stepSeconds(1);
    }
    // Holds in the row without the card too: the streak runs on its own and the limit touches only
    // the count.
    EXPECT_TRUE(bot.isKillStreak);
    EXPECT_FLOAT_EQ(bot.killCount, row.count) << row.limit;
    stepSeconds(3.8f);  // 4.8 s after the last hit
    EXPECT_FLOAT_EQ(bot.killCount, row.count) << "the streak still runs";
    // Brings the time since the last hit to 1 + 3.8 + 0.4 = 5.2 s, past the 5 s of the streak.
    stepSeconds(0.4f);
    EXPECT_FALSE(bot.isKillStreak);
    EXPECT_FLOAT_EQ(bot.killCount, 0) << "5 s after the last hit";
  }
}

TEST_F(BotTest, ArcherKeepsItsKillCountAtZero) {
  // The card is granted with room for five, so a count of 0 cannot come from a missing limit.
  levelUpBuilding(S::LimitCount, B::BotArcher, C::Killed, BuffValue(5, 0));
  auto& bot = recruit<BotArcher, BuildingArcher>(B::BotArcher);
  bot.onDamageDealt(0, nullptr, DamageData::make(1.f));
  EXPECT_FLOAT_EQ(bot.killCount, 0) << "the battle's kill test answers no";
}

TEST_F(BotTest, EachClassReadsItsOwnBuffs) {
  // All four types get the same values, but each stat has a value of its own, so a class that
  // reads the wrong stat shows up as a wrong number.
  for (B type : {B::BotArcher, B::BotSoldier, B::BotUmbrella, B::BotCarpenter}) {
    outerBuilding(S::AtkRange, type, {0, 0.1f});
    outerBuilding(S::AtkMelee, type, {0, 0.2f});
    outerBuilding(S::AtkSpeed, type, {0, 0.3f});
    outerBuilding(S::MaxHp, type, {0, 0.4f});
    outerBuilding(S::MovSpeed, type, {0, 0.6f});
  }
  outerBuilding(S::Atk, B::Bot, {0, 0.05f});  // the bots' shared attack buff
  Combatant& archer = recruit<BotArcher, BuildingArcher>(B::BotArcher);
  Combatant& soldier = recruit<BotSolider, BuildingSolider>(B::BotSoldier);
  Combatant& umbrella = recruit<BotZideradev, BuildingZideradev>(B::BotUmbrella);
  Combatant& carpenter = recruit<BotCarpenter, BuildingCarpenter>(B::BotCarpenter);
  // The sums behind the rows: archer 0.1 + 0.05, soldier and carpenter 0.2 + 0.05. For the
  // umbrella man the 0.05 joins the hp instead, 0.4 + 0.05, and his attack stays at 0.2.
  const struct {
    Combatant* bot;
    float attack, attackSpeed, maxHp, move;
  } rows[] = {
      {&archer, 0.15f, 0.3f, 0.4f, 0.6f},     // ranged attack and the bot attack
      {&soldier, 0.25f, 0.3f, 0.4f, 0.6f},    // melee attack and the bot attack
      {&umbrella, 0.2f, 0.0f, 0.45f, 0.6f},   // the bot attack goes to its hp; no streak, no speed
      {&carpenter, 0.25f, 0.3f, 0.4f, 0.6f},  // melee attack and the bot attack
  };
  for (const auto& row : rows) {
    const std::string name = row.bot->object().name();
    EXPECT_FLOAT_EQ(row.bot->getDynamicAttackPoint(0), row.attack) << name;
    EXPECT_FLOAT_EQ(row.bot->getDynamicAttackSpeed(0), row.attackSpeed) << name;
    EXPECT_FLOAT_EQ(row.bot->getDynamicMaxHp(), row.maxHp) << name;
    EXPECT_FLOAT_EQ(row.bot->getDynamicMovSpeedPercent(), row.move) << name;
  }
}

TEST_F(BotTest, SoldierAndUmbrellaLowLifeBuffs) {
  levelUpBuilding(S::Def, B::BotSoldier, C::LostHp, {0, 0.3f});
  // The 0.5 here matches the share of life at which his other two buffs set in.
  levelUpBuilding(S::CurrentHp, B::BotUmbrella, C::LostHp, {0, 0.5f});
  levelUpBuilding(S::DmgReduction, B::BotUmbrella, C::LostHp, {0, 0.2f});
  levelUpBuilding(S::AtkSpeed, B::BotUmbrella, C::LostHp, {0, 0.4f});
  auto& soldier = recruit<BotSolider, BuildingSolider>(B::BotSoldier);
  auto& umbrella = recruit<BotZideradev, BuildingZideradev>(B::BotUmbrella);
  EXPECT_FLOAT_EQ(soldier.getDynamicDefensePoint(), 0) << "at full life";
  EXPECT_FLOAT_EQ(umbrella.getDynamicDamageReduction(), 0) << "above half life";
  // A tenth of the life lost is enough for the soldier, whose buff asks for lost hp and not for a
  // certain level.
  soldier.life()->setHpPercent(0.9f);
  umbrella.life()->setHpPercent(0.5f);  // the threshold itself counts
  EXPECT_FLOAT_EQ(soldier.getDynamicDefensePoint(), 0.3f);
  EXPECT_FLOAT_EQ(umbrella.getDynamicDamageReduction(), 0.2f);
  EXPECT_FLOAT_EQ(umbrella.getDynamicAttackSpeed(0), 0.4f);
}

// ---- Carpenter ----------------------------------------------------------------------------------------

class CarpenterTest : public BotTest {
 protected:
  void SetUp() override {
    BotTest::SetUp();
    // The map must hang on the controller and have loaded the stage before tree makes anything,
    // because the trees take their hit points from the stage.
    map = &engine::SceneObject::create("Map")->addComponent<StageMap>();
    controller->stageMap = engine::Ref<StageMap>(*map);
    map->loadStage(*controller->stageAsset);  // the stage's tree hit points
  }
  MapTree& tree(Vector3 at) {
    MapTree& t = makeTree(at);
    // The carpenter draws from this list, so a tree made without this line would stand in the
    // scene and never be chosen.
    map->listMapTree.emplace_back(t);
    return t;
  }
  // Set anew in each SetUp; the controller holds its own reference to the same map.
  StageMap* map = nullptr;
};

TEST_F(CarpenterTest, WalksToTheDrawnTreeChopsItAndDrawsTheNext) {
  // Three units to the left of the barracks, which gives the direction (-1, 0) expected further
  // down; the second tree stands above, so a wrong choice would show in the direction too.
  MapTree& first = tree(barracksAt + Vector3{-3, 0, 0});
  MapTree& second = tree(barracksAt + Vector3{0, 4, 0});
  stepSeconds(0.2f);  // the trees arm
  // Queued before the recruit, so that the carpenter's first choice already uses it: 0.1 of two
  // trees falls on index 0.
  engine::testing::forceRandom({0.1f});  // the first of two
  auto& bot = recruit<BotCarpenter, BuildingCarpenter>(B::BotCarpenter);
  step();
  ASSERT_EQ(bot.targetTree(), &first);
  EXPECT_NEAR(direction(bot).x, -1, 1e-5f);
  // Gives the walk up to 240 frames. The hit points are read only after contact, so the comparison
  // below covers the time at the tree.
  stepUntil([&] { return bot.isTouchingTree; }, 240);
  const BigNumber full = first.life()->hp();
  stepSeconds(1.05f);  // one weapon interval
  EXPECT_LT(first.life()->hp(), full) << "a blow on the interval";
  kill(first);
  // One tree is left, so this draw can only land on the second; what is tested is that a felled
  // tree drops out of the choice.
  engine::testing::forceRandom({0.9f});
  stepFrames(2);
  EXPECT_EQ(bot.targetTree(), &second) << "the next draw among the trees left";
}

TEST_F(CarpenterTest, WithoutTreesItPatrolsAndTwoMayShareATree) {
  auto& lone = recruit<BotCarpenter, BuildingCarpenter>(B::BotCarpenter);
  step();
  EXPECT_EQ(lone.targetTree(), nullptr);
  EXPECT_GT(lone.patrolTimeLeft, 0) << "a patrol leg around the bonfire";
  // Planted while the carpenter is already patrolling: he must notice it without being recruited
  // again.
  MapTree& only = tree(barracksAt + Vector3{2, 0, 0});
  complete(*BuildingCarpenter::instance());  // a second carpenter
  // Choosing a tree does not reserve it, so both carpenters end up with the only one there is.
  stepFrames(2);
  ASSERT_EQ(BuildingCarpenter::listBotCarpenterSpawned().size(), 2u);
  for (const auto& bot : BuildingCarpenter::listBotCarpenterSpawned()) EXPECT_EQ(bot->targetTree(), &only);
}

TEST_F(CarpenterTest, ReflectsEnemyHitsEvenAtZero) {
  auto& bot = recruit<BotCarpenter, BuildingCarpenter>(B::BotCarpenter);
  const struct {
    float reflect, expected;
  } rows[] = {{0.5f, 5}, {0, 0}};
  for (const auto& row : rows) {
    // Replaces the whole buff set, so the 0.5 of the first row does not stack into the row for 0.
    player->outterBuff.emplace();
    outerBuilding(S::ReflectDmg, B::Bot, {0, row.reflect});
    // Far from the bot, so no other blow changes its hp between the two readings.
    Enemy& enemy = enemyAt({-10, -10, 0});
    const BigNumber before = enemy.life()->hp();
    enemy.isHitFlashing = false;
    // The enemy is named as the dealer, which is where the reflected share goes: 0.5 of a hit of
    // 10 takes 5 from it.
    bot.damageableModule()->takeDamage(&enemy, DamageData::make(10.f), nullptr);
    EXPECT_FLOAT_EQ((before - enemy.life()->hp()).toValueFloat(), row.expected) << row.reflect;
    EXPECT_TRUE(enemy.isHitFlashing) << "the hit shows even at 0";
  }
}

TEST_F(CarpenterTest, AtZeroLifeItChopsNoMoreAndLeavesItsList) {
  // Close enough to be in reach from the start, so the carpenter is at work when he dies.
  MapTree& only = tree(barracksAt + Vector3{0.5f, 0, 0});
  stepSeconds(0.2f);
  auto& bot = recruit<BotCarpenter, BuildingCarpenter>(B::BotCarpenter);
  stepSeconds(0.5f);
  kill(bot);
  // Read after the death: blows landed in the first half second do not count, and the 3 s that
  // follow span several weapon intervals without another.
  const BigNumber hp = only.life()->hp();
  stepSeconds(3);
  EXPECT_EQ(only.life()->hp(), hp);
  EXPECT_FALSE(bot.object().activeSelf());
  EXPECT_TRUE(BuildingCarpenter::listBotCarpenterSpawned().empty());
}

// ---- Barracks -------------------------------------------------------------------------------------------

TEST_F(BotTest, ACompletionRecruitsOneBotAndReturns) {
  // Must listen before the completion, since the event goes out while the logs are being poured.
  Heard<SpawnBotAttack> published;
  auto& slot = barracks<BuildingArcher>(B::BotArcher);
  EXPECT_FALSE(BuildingProgressData::hasBotInMap());
  complete(slot);
  EXPECT_EQ(slot.recruitedCount(), 1);
  EXPECT_EQ(BuildingArcher::listBotArcherSpawned().size(), 1u);
  EXPECT_EQ(published.count, 1);
  EXPECT_EQ(controller->listBotAttackEnemy.size(), 1u) << "the controller lists the fighting bot";
  EXPECT_TRUE(BuildingProgressData::hasBotInMap());
}

TEST_F(BotTest, FiveArchersOutliveTheirClearedModel) {
  auto& slot = barracks<BuildingArcher>(B::BotArcher);
  // The first pass pours the full cost; the next ones find the slot full, pour 0 logs and still
  // recruit one bot each through the redraw. The fifth reaches the basic limit and clears the
  // model, so the bots must not hang below it.
  for (int i = 0; i < 5; ++i) complete(slot);
  EXPECT_EQ(slot.recruitedCount(), 5);
  EXPECT_FLOAT_EQ(slot.logProgress, 0) << "cleared at the limit";
  stepFrames(2);  // the model's destruction lands
  ASSERT_EQ(BuildingArcher::listBotArcherSpawned().size(), 5u);
  for (const auto& bot : BuildingArcher::listBotArcherSpawned()) {
    ASSERT_TRUE(bot);
    EXPECT_TRUE(bot->life()->isAlive());
    EXPECT_TRUE(bot->object().activeInHierarchy());
  }
  EXPECT_EQ(controller->listBotAttackEnemy.size(), 5u);
}

TEST_F(BotTest, TheLimitComesFromTheSummonBuffAndNothingIsRecruitedAtIt) {
  // The amount 2.7 loses its fraction: 2 + 5 = 7.
  outerBuilding(S::LimitCount, B::BotUmbrella, {2.7f, 0});
  auto& slot = barracks<BuildingZideradev>(B::BotUmbrella);
  EXPECT_EQ(slot.botLimit(), 7) << "the buff's whole part plus 5";
  for (int i = 0; i < 9; ++i) {
    // Filled again on every pass because reaching the limit clears the logs. That makes passes
    // eight and nine real attempts, which the limit must refuse.
    slot.logProgress = slot.requireLogCount;
    slot.updateUI(false);
  }
  EXPECT_EQ(slot.recruitedCount(), 7);
  EXPECT_TRUE(slot.enoughBotInMap());
  EXPECT_EQ(BuildingZideradev::listBotZideradevSpawned().size(), 7u);
}

TEST_F(BotTest, SoldierAndCarpenterBarracksKeepTheirModelAtTheLimit) {
  auto& soldiers = barracks<BuildingSolider>(B::BotSoldier);
  auto& carpenters = barracks<BuildingCarpenter>(B::BotCarpenter, barracksAt + Vector3{0, 6, 0});
  Heard<SpawnBotAttack> published;
  for (MapBuilding* slot : {static_cast<MapBuilding*>(&soldiers), static_cast<MapBuilding*>(&carpenters)}) {
    complete(*slot);
    EXPECT_TRUE(slot->groupConsuming->activeSelf()) << "below the limit the site shows";
    // Starts at 1 because one bot was recruited above, so the loop ends exactly at the limit of
    // five.
    for (int i = 1; i < 5; ++i) complete(*slot);
    EXPECT_FALSE(slot->groupConsuming->activeSelf()) << "at the limit the site hides";
    EXPECT_GT(slot->modeler()->container->childCount(), 0) << "the model stays";
  }
  // Five soldiers publish and five carpenters do not, though both kinds were recruited under the
  // same listener.
  EXPECT_EQ(published.count, 5) << "carpenters are not fighting bots";
  EXPECT_TRUE(BuildingSolider::checkBotSoliderIsAttacking());
}

TEST_F(BotTest, ASoldierDeathLeavesTheListAndRecruitsNothing) {
  // Relic 36 multiplies by the number of living soldiers, so the value read below goes from 2 to 1
  // with the death.
  relicCondition(36, 1, C::IsAlive);
  auto& slot = barracks<BuildingSolider>(B::BotSoldier);
  complete(slot);
  complete(slot);
  BuffTextFormatter::KeyBuffer key;
  // Copied into a string because the key is needed again after the death.
  const std::string soldiersKey(key.build(E::Building, S::AtkSpeed, B::BotSoldier, C::IsAlive));
  ASSERT_FLOAT_EQ(multiplierOf(soldiersKey, 36), 2);
  Heard<OnBotDie> died;
  // The reference stays usable after the kill, as the bot is switched off at that moment and can
  // still be asked for its state.
  BotSolider& first = *BuildingSolider::listBotSoliderSpawned().front();
  kill(first);
  EXPECT_EQ(died.count, 1);
  EXPECT_FALSE(first.object().activeSelf()) << "hidden at once";
  EXPECT_FLOAT_EQ(multiplierOf(soldiersKey, 36), 1);
  stepSeconds(1);
  // The slot counts recruits, not survivors. If a death lowered this number, the place would open
  // up again and the slot could recruit a replacement.
  EXPECT_EQ(slot.recruitedCount(), 2) << "the count stays as recruited";
  EXPECT_EQ(BuildingSolider::listBotSoliderSpawned().size(), 1u);
  EXPECT_EQ(controller->listBotAttackEnemy.size(), 1u);
}

TEST_F(BotTest, ASecondBattleStartsWithoutBots) {
  relicCondition(37, 1, C::IsAlive);
  complete(barracks<BuildingArcher>(B::BotArcher));
  ASSERT_TRUE(BuildingProgressData::hasBotInMap());
  // The old controller goes before the new battle starts, and the fixture's pointer must move to
  // the new one, because helpers such as enemyAt spawn through it.
  engine::destroyImmediate(controller->object());
  controller = &startBattle();
  BuffTextFormatter::KeyBuffer key;
  EXPECT_FALSE(BuildingProgressData::hasBotInMap());
  // The relic multiplies by the living bots of all kinds, so 0 shows that no static list carried a
  // bot over from the first battle.
  EXPECT_FLOAT_EQ(multiplierOf(key.build(E::Building, S::MovSpeed, B::Bot, C::IsAlive), 37), 0);
}

// ---- Pets -------------------------------------------------------------------------------------------------

class PetTest : public BotTest {
 protected:
  // The pet is placed before it receives its asset. The speed can be set to 0, which leaves the
  // dash as its only movement.
  Pet& spawnPet(Vector3 at, float movSpeed = 2) {
    registerPetTemplate(1, {});
    engine::Ref<Pet> pet = engine::instantiate(ResourceLoader::getPetTemplate(1), &gameplay->transform());
    EXPECT_TRUE(pet);
    pet->transform().setPosition(at);
    auto asset = std::make_shared<PetAsset>();
    asset->movementStat.movSpeed = StatFloat(movSpeed);
    asset->listWeapon.emplace_back();  // no attack: nobody dies
    pet->setData(asset);
    return *pet;
  }
  static bool triggerOn(const Pet& pet) {
    // Reads the collider object's own switch, so the answer does not depend on whether a parent is
    // active.
    return dynamic_cast<WeaponPet*>(pet.getDefaultWeapon())->meleeCollider->activeSelf();
  }
};

TEST_F(PetTest, TheFirstFrameStartsAWanderLeg) {
  Pet& pet = spawnPet(bonfireAt);
  // Draws map as for the bots: 1.0 gives +5 and 0.5 gives 0. Five units at speed 2 take the 2.5 s
  // checked below.
  engine::testing::forceRandom({1.0f, 0.5f});  // (+5, 0) from the bonfire
  step();
  EXPECT_EQ(pet.wanderTarget, (Vector3{bonfireAt.x + 5, bonfireAt.y, 0}));
  EXPECT_NEAR(pet.wanderTimeLeft, 2.5f, 1e-4f);
  EXPECT_EQ(direction(pet), (Vector2{1, 0}));
}

TEST_F(PetTest, DashesPastTheTargetThenRests) {
  Pet& pet = spawnPet(bonfireAt, 0);  // it never walks: only the dash moves it
  Enemy& enemy = enemyAt(bonfireAt + Vector3{2, 0, 0});
  EXPECT_TRUE(triggerOn(pet)) << "on from the spawn";
  stepUntil([&] { return pet.isDashing; }, 30);
  // Moved away in mid-dash to show that the end point was fixed at the start: 2 + 2 + 3 = 7 on x,
  // wherever the enemy is now.
  enemy.transform().setPosition({-20, -20, 0});  // leaving changes nothing: the end is fixed
  stepSeconds(0.35f);
  EXPECT_NEAR(pet.transform().position().x, bonfireAt.x + 2 + 3, 1e-4f) << "3 past the target's centre";
  EXPECT_NEAR(pet.transform().position().y, bonfireAt.y, 1e-4f);
  EXPECT_FALSE(triggerOn(pet)) << "off once the dash ends";
  stepSeconds(1.5f);
  // isDashing stays set through the rest as well; the trigger is what tells the two apart, on
  // while the pet dashes and off while it rests.
  EXPECT_TRUE(pet.isDashing) << "resting";
  stepSeconds(0.6f);
  EXPECT_FALSE(pet.isDashing) << "2 battle s after the dash";
  // Back within reach, one unit to the right of where the pet ended, so that a second dash can
  // begin.
  enemy.transform().setPosition(pet.transform().position() + Vector3{1, 0, 0});
  stepUntil([&] { return pet.isDashing; }, 60);
  EXPECT_TRUE(triggerOn(pet)) << "on again during the next dash";
}

}  // namespace
}  // namespace game::testing
