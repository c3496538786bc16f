// The zombie: its stats by stage and wave, enrage, the chase rhythm and standing against the hero
// or a wall, the hit flash, and what its death decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/PlayerMain.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/support/EnemyFakes.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/ZombieHand.h"
#include "core/BattleEvents.h"
#include "core/ObjectPoolerInactive.h"
#include "data/QuestData.h"
#include "data/config/RoundInfo.h"
#include "engine/io/Resources.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Spawns zombies on a battle clock that the tests step by hand, then reads their fields, direction
// and recorded calls. Enemies come from a pool by id, so two of the tests kill one and spawn the
// same id again to see what a new life resets. The parameterised death test sets up a round, the
// gold and an effect pool before the kill, checks what the death decides at once, then steps on
// until the rewards land. Time checks aim a little past a mark, because the clock moves in whole
// frames.
class EnemyTest : public EnemyFixture {};

// ---- Stats ------------------------------------------------------------------------------------

TEST_F(EnemyTest, AttackComesFromStageAndComingWave) {
  const struct {
    int stage, wave;
    float attack;
  } rows[] = {
      {3, 4, 80},  // 20 x 3 + 5 x 4
      {1, 0, 20},  // the first wave adds nothing
  };
  // One enemy serves both rows: stage and wave change after its spawn, so the getters must work
  // from the current values and not from a copy taken at the start.
  Enemy& enemy = spawn(30, {5, 0, 0});
  for (const auto& row : rows) {
    setStage(row.stage);
    controller->comingWaveIndex = row.wave;
    EXPECT_FLOAT_EQ(enemy.getFixedAttackPoint(0).value.toValueFloat(), row.attack) << row.stage;
    EXPECT_FLOAT_EQ(enemy.getFixedAttackPoint(1).value.toValueFloat(), row.attack) << "every weapon alike";
    // comingWaveIndex counts from 0 while getEnemyHp counts waves from 1, so index 4 asks for wave
    // 5 and index 0 for wave 1.
    EXPECT_EQ(enemy.getFixedMaxHp().value, BattleSession::getEnemyHp(row.stage, row.wave + 1))
        << "the hit points of the wave it belongs to";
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

  // Turned away from the default first, so the facing check after the respawn has something to
  // undo.
  enemy.characterPlayer()->faceLeft();
  kill(enemy);
  Enemy& again = spawn(31, {5, 0, 0});
  // The reset checks below mean something only on the reused object; a fresh one would pass them
  // without any reset.
  ASSERT_EQ(&again, &enemy) << "the pool hands the same object back";
  EXPECT_EQ(again.characterPlayer()->flipXTransform().localScale().x, 1) << "it turns back to the art's facing";
  EXPECT_FALSE(again.isEnraged);
  EXPECT_FALSE(again.effectEnrage->activeSelf());
  EXPECT_FLOAT_EQ(again.getDynamicAttackPoint(0), 0.0f);
}

TEST_F(EnemyTest, BossByIdAndItsReceivingBuffs) {
  using C = BuffConditionType;
  // Both buffs are open to every enemy and only their conditions differ. The amounts differ too,
  // so a result of 0.3 or 0.2 tells which condition held.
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
  // Losing 0.6 of the full hit points leaves 0.4, which is under half but still alive.
  EXPECT_TRUE(plain.isWeakened);
  EXPECT_FLOAT_EQ(plain.getExtraReceivingDamageBuff(nullptr), 0.2f);
}

// ---- Chase ------------------------------------------------------------------------------------

TEST_F(EnemyTest, ReAimsForTwoSecondsThenKeepsItsDirectionForOne) {
  Hero& hero = spawnHero({.blades = 0, .position = {0, 0, 0}});
  Enemy& enemy = spawn(32, {10, 0, 0});
  stepFrames(1);
  EXPECT_NEAR(direction(enemy).x, -1, 1e-4);

  // The first mark lies two seconds after the spawn, so taking 2 off gives the base for all later
  // times: re-aiming until 2, keeping until 3, re-aiming until 5.
  const float spawnedAt = enemy.nextDirectionToggleTime - 2;
  stepUntil([&] { return controller->time > spawnedAt + 2.1f; }, 600);
  EXPECT_FALSE(enemy.isUpdatingDirection);
  // The new mark is the old one plus 1, not the current time plus 1. Otherwise each switch would
  // add up to a frame of delay and the rhythm would drift.
  EXPECT_FLOAT_EQ(enemy.nextDirectionToggleTime, spawnedAt + 3) << "advances from the previous mark";
  hero.transform().setPosition({10, 10, 0});  // straight above the enemy: a re-aim would say (0, 1)
  stepFrames(5);
  EXPECT_NEAR(direction(enemy).y, 0, 1e-4) << "the kept phase ignores the hero";

  stepUntil([&] { return controller->time > spawnedAt + 3.1f; }, 600);
  EXPECT_TRUE(enemy.isUpdatingDirection);
  EXPECT_FLOAT_EQ(enemy.nextDirectionToggleTime, spawnedAt + 5);
  // A loose bound, because the enemy need not be exactly below the hero after walking; a direction
  // still kept from the first phase would have y near 0.
  EXPECT_GT(direction(enemy).y, 0.5f);
}

TEST_F(EnemyTest, TouchingTheHeroStandsAndStrikesTouchingAWallOnlyStands) {
  Hero& hero = spawnHero({.blades = 0, .position = {0, 0, 0}});
  Enemy& enemy = spawn(33, {0.3f, 0, 0}, 2);
  auto& weapon = *dynamic_cast<TestWeapon*>(enemy.getDefaultWeapon());
  stepFrames(2);
  ASSERT_TRUE(enemy.isTouchingHero());
  EXPECT_FALSE(enemy.checkCanBeMoved());
  // A direction that no aim at the hero would give: from (0.3, 0) to his next place at (0.3, 0.3)
  // a re-aim would say (0, 1).
  enemy.movementModule()->setMovementDirNormalized({1, 0});
  hero.transform().setPosition({0.3f, 0.3f, 0});  // still touching, in another direction
  stepFrames(3);
  // Rules out the other reason for a steady direction, the kept phase, so that only the contact
  // can explain it.
  ASSERT_TRUE(enemy.isUpdatingDirection);
  EXPECT_EQ(direction(enemy), Vector2(1, 0)) << "no re-aim while touching the hero, even in a re-aiming phase";
  const int before = weapon.attacks;
  const float start = controller->time;
  // Two strikes a second give four in two seconds; the extra 0.05 lets the fourth land when frames
  // do not fall exactly on its time.
  stepUntil([&] { return controller->time > start + 2.05f; }, 600);
  EXPECT_EQ(weapon.attacks - before, 4) << "two strikes a second while standing";

  Enemy& walled = spawn(34, {20, 20, 0}, 2);
  place(Texts::wallTag, {20, 20, 0}, {2, 2});
  stepFrames(2);
  EXPECT_TRUE(walled.isTouchingWall);
  EXPECT_FALSE(walled.checkCanBeMoved());
  EXPECT_TRUE(walled.validateBeforeAttacking(0));
  const Vector2 wallAim = direction(walled);
  hero.transform().setPosition({20, 10, 0});  // straight below the walled enemy
  // The enemy may be in its kept phase when the hero moves, so this waits for a re-aiming phase
  // that has really changed the aim. From (20, 20) to (20, 10) that aim is (0, -1).
  stepUntil([&] { return walled.isUpdatingDirection && direction(walled) != wallAim; }, 200);
  EXPECT_NEAR(direction(walled).y, -1, 1e-3) << "a wall stops the walk, not the aim";
}

TEST_F(EnemyTest, AZeroLengthAimStandsStill) {
  spawnHero({.blades = 0, .position = {4, 4, 0}});
  Enemy& enemy = spawn(35, {4, 4, 0});
  enemy.touchingHero = {};  // aim without the contact's stop
  stepFrames(1);
  // Hero and enemy share one point, so the aim has length 0; dividing by that length would give
  // NaN instead of a direction.
  EXPECT_EQ(direction(enemy), Vector2(0, 0));
}

TEST_F(EnemyTest, SortsOneBelowAUnitAtTheSameHeight) {
  Enemy& enemy = spawn(36, {3, 7, 0});
  auto* part = enemy.object().getComponentInChildren<FakeSortingPart>();
  ASSERT_NE(part, nullptr);
  stepFrames(1);
  // The x of 3 differs from the y of 7, so an order worked out from the wrong axis would show
  // here.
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

  // Listening starts after the first hit, so the count covers the kill alone. The index into the
  // model's call log below splits off the earlier calls in the same way.
  Heard<ShowingFloatTextEvent> numbers;
  auto& model = *dynamic_cast<RecordingModelPlayer*>(enemy.characterPlayer());
  const std::size_t before = model.calls.size();
  kill(enemy);
  stepFrames(30);
  const std::vector<std::string> since(model.calls.begin() + static_cast<std::ptrdiff_t>(before), model.calls.end());
  EXPECT_EQ(numbers.count, 1) << "a kill shows its number";
  EXPECT_EQ(std::count(since.begin(), since.end(), "hit on"), 1) << "and turns the hit colour on";
  EXPECT_EQ(std::count(since.begin(), since.end(), "hit off"), 0) << "which stays until the next spawn";
  EXPECT_FALSE(enemy.isHitFlashing) << "a kill sets no flash to end";
}

// ---- Death ------------------------------------------------------------------------------------

struct DeathCase {
  const char* why;
  // Not used for a hand, since raiseHand takes only a position; that row puts 0. Ids from 1000 up
  // are bosses.
  int victim;  // id of the one killed
  int other;   // id of one more left alive, 0 for none
  bool bossRound;
  bool hand;   // the victim is a zombie hand raised by its spawner
  // Whether the battle must be ending right after the kill, before any further frame.
  bool wins;
};

class EnemyDeathTest : public EnemyTest, public ::testing::WithParamInterface<DeathCase> {
 protected:
  /// The battle's death-effect pool, its copies made from an empty template.
  ObjectPoolerInactive& addEffectPool() {
    // Registered before the load below, which finds the template by the same path.
    engine::Resources::registerTemplate("test/effects/die", [](engine::SceneObject&) {});
    auto& pool = engine::SceneObject::create("EffectDie")->addComponent<ObjectPoolerInactive>();
    pool.templateAsset = engine::Resources::load<engine::Template>("test/effects/die");
    IngameResourceHolder::instance()->effectDie = engine::Ref<ObjectPooler>(pool);
    return pool;
  }
  static int questSteps(TimedRewardId quest) {
    // Turns a count that falls into one that rises: 100 left gives 1, 99 left gives 2. The test
    // compares only differences, so the offset cancels out.
    return 101 - QuestData::getRewardSnapshot(quest).availableCount;
  }
};

TEST_P(EnemyDeathTest, DecidesTheWinPaysAndDropsWhereItDied) {
  const DeathCase& row = GetParam();
  RoundInfo round;
  round.roundBoss = row.bossRound;
  // The controller holds a plain pointer to this local, so it is set back to null at the end of
  // the test, before the round goes out of scope.
  controller->roundInfo = &round;
  player->goldPerEnemy = BigNumber(7.0f);
  spawnHero({.blades = 0, .position = {-20, -20, 0}});
  const ObjectPoolerInactive& effects = addEffectPool();
  Heard<OnEnemyDieEvent> died;
  Enemy& victim = row.hand ? static_cast<Enemy&>(raiseHand({5, 5, 0})) : spawn(row.victim, {5, 5, 0});
  if (row.other) spawn(row.other, {-5, 0, 0});
  // Read before the kill, because only the change counts, whatever the quests already held.
  const int kills = questSteps(TimedRewardId::QdDefeatEnemies), bossKills = questSteps(TimedRewardId::QdDefeatBoss);
  const float exp = player->currencyExp;

  kill(victim);
  EXPECT_EQ(died.count, 1);
  EXPECT_EQ(controller->hasEnemy(), row.other != 0) << "the dead one left the list";
  EXPECT_EQ(victim.dropPosition(), Vector3(5, 5, 0)) << "drops start where it died, not in the pool";
  ASSERT_EQ(effects.pooledObjects.size(), 1u);
  EXPECT_EQ(effects.pooledObjects[0]->transform().position(), Vector3(5, 5, -10)) << "at the centre, toward the viewer";
  EXPECT_EQ(controller->isEnding(), row.wins);
  EXPECT_EQ(questSteps(TimedRewardId::QdDefeatEnemies) - kills, row.hand ? 0 : 1);
  EXPECT_EQ(questSteps(TimedRewardId::QdDefeatBoss) - bossKills, victim.isBoss() && !row.hand ? 1 : 0);

  EXPECT_EQ(player->currencyGold, BigNumber()) << "the gold waits for its flight";
  // A win's slow motion slows the flights too.
  stepUntil([&] { return player->currencyExp > exp; }, 600);
  // Experience is the signal to wait for because each row pays it. The hand pays no gold, so
  // waiting for gold would never end on its row.
  EXPECT_EQ(player->currencyGold, row.hand ? BigNumber() : BigNumber(7.0f));
  EXPECT_GT(player->currencyExp, exp) << "every kill's experience lands";
  controller->roundInfo = nullptr;
}

// Ids 41 and 44 are both the last enemy and differ only in the round, which shows that clearing
// the field wins just in a boss round. Id 1001 wins in a normal round with another enemy still
// alive.
INSTANTIATE_TEST_SUITE_P(Rows, EnemyDeathTest,
                         ::testing::Values(DeathCase{"a plain enemy with others alive", 42, 43, true, false, false},
                                           DeathCase{"a boss wins while others live", 1001, 40, false, false, true},
                                           DeathCase{"the last of a boss round wins", 41, 0, true, false, true},
                                           DeathCase{"the last of a normal round does not", 44, 0, false, false, false},
                                           DeathCase{"a hand in a boss round pays nothing, never wins", 0, 0, true, true,
                                                     false}));

// ---- Animation events -------------------------------------------------------------------------

TEST_F(EnemyTest, AnEnemyBackFromItsPoolHearsEachAttackHitOnce) {
  struct Counting : Enemy {
    int hits = 0;
    void onAttackHitEvent() override { ++hits; }
  };
  Counting* first = nullptr;
  // Three lives with two deaths between them, the last left alive. A listener added at each spawn
  // and never removed would count 3 hits for one mark.
  for (int life = 0; life < 3; ++life) {
    Counting& enemy = spawn<Counting>(50, {5, 0, 0});
    if (first) {
      ASSERT_EQ(&enemy, first) << "the pool hands the same object back";
    }
    first = &enemy;
    if (life < 2) kill(enemy);
  }
  // Played without looping, so the animation cannot pass its hit mark a second time.
  skeletonOf(*first).state().setAnimation(0, "attack", false);
  stepSeconds(0.2f);
  EXPECT_EQ(first->hits, 1);
}

}  // namespace
}  // namespace game::testing
