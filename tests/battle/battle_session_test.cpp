// The battle session: stage entry, effect end times, game speed, drawing orders, lookups and the
// conditions of conditional buffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/StatType.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingSolider.h"
#include "core/AppEvents.h"
#include "core/InitScript.h"
#include "core/SceneTransition.h"
#include "data/BuffKey.h"
#include "data/QuestData.h"
#include "data/StageProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuildingType.h"
#include "data/config/EnemyAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Scene.h"
#include "native/DesktopSdk.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::FakeHero;
using game::testing::FakeHome;
using game::testing::Heard;

// Checks the battle session's static functions, mostly against small tables of inputs and expected
// results. Some of them read the world around them: effect end times use the controller's clock,
// and conditions use the hero, the home and the shared bot lists, so those objects are made first.
// The speed and the current stage are state that the session keeps between calls, and in their
// tests the order of the calls is part of what is checked.
class BattleSessionTest : public BattleFixture {};

TEST_F(BattleSessionTest, EffectEndTimesFollowTheBattleClock) {
  BattleController& c = makeController();
  // A clock away from zero shows whether it is used: a duration of 3 must give 45.5 and not 3,
  // while a negative one ignores the clock.
  c.time = 42.5f;
  struct Row {
    float duration;
    float expected;
  };
  const Row rows[] = {
      {-1, 10'000'000},  // endless, whatever the clock says
      {-0.01f, 10'000'000},
      {0, 42.5f},        // ends now
      {3, 45.5f},
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(BattleSession::getEffectEndTime(r.duration), r.expected) << r.duration;
}

TEST_F(BattleSessionTest, EverySpeedChangeIsPublishedAndTheLastOneKept) {
  // The listener has to exist before the first change, or the count would miss it.
  Heard<OnTimeScaleChangedEvent> heard;
  BattleSession::setTimeScale(0);
  BattleSession::setTimeScale(1);
  BattleSession::setTimeScale(1);  // unchanged: still published
  EXPECT_EQ(BattleSession::timeScale(), 1);
  // The repeated 1 still moves the old value along: after 0, 1, 1 the last speed is 1, where
  // skipping the repeat would have left 0.
  EXPECT_EQ(BattleSession::lastTimeScale(), 1);
  EXPECT_EQ(heard.count, 3);
  BattleSession::setTimeScale(2);
  EXPECT_EQ(BattleSession::lastTimeScale(), 1);
  EXPECT_EQ(BattleSession::timeScale(), 2);
}

TEST_F(BattleSessionTest, SortingOrdersTruncateTowardZero) {
  struct Row {
    float posY;
    int order;
  };
  // The order is 500 minus twice the height, with the offset cut toward zero, so lower things get
  // higher orders. At 1.3 the offset of -2.6 becomes -2 and gives 498; at 0.49 it is -0.98 and
  // becomes 0; at -0.5 it is exactly 1 and gives 501.
  const Row rows[] = {{0, 500}, {1.3f, 498}, {-10, 520}, {-0.4f, 500}, {0.49f, 500}, {-0.5f, 501}};
  for (const Row& r : rows) EXPECT_EQ(BattleSession::getSortingOrderFromPosY(r.posY), r.order) << r.posY;
}

TEST_F(BattleSessionTest, EnemiesAreFoundByIdAndAMissingOneIsNone) {
  ASSERT_TRUE(BattleSession::getEnemyAsset(enemyB));
  EXPECT_EQ(BattleSession::getEnemyAsset(enemyB)->id(), enemyB);
  EXPECT_FALSE(BattleSession::getEnemyAsset(1234));
}

// Keys are written as the buff key builder writes them: the parts' member names, no separator.
TEST_F(BattleSessionTest, ConditionsByTypeAndKey) {
  using C = BuffConditionType;
  FakeHero& hero = engine::SceneObject::create("Hero")->addComponent<FakeHero>();
  FakeHome& home = engine::SceneObject::create("Home")->addComponent<FakeHome>();
  hero.lostHp = 0.25f;
  home.lostHp = 0.5f;
  engine::SceneObject::create("Soldiers")->addComponent<BuildingSolider>();
  // Three soldiers and one archer make the two counts differ: 3 for soldiers alone, 4 for every
  // bot.
  for (int i = 0; i < 3; ++i)
    BuildingSolider::listBot().emplace_back(engine::SceneObject::create("Soldier")->addComponent<BotSolider>());
  BuildingArcher::listBot().emplace_back(engine::SceneObject::create("Archer")->addComponent<BotArcher>());

  // With no separator in the keys, the soldier key also contains the general bot key's type name,
  // so a plain search for Bot would match both. The more specific type has to win.
  const std::string soldierKey = BuffTextFormatter::buildTargetKey(BuffEntity::Building, StatType::Atk, BuildingType::BotSoldier);
  const std::string botKey = BuffTextFormatter::buildTargetKey(BuffEntity::Building, StatType::Atk, BuildingType::Bot);
  const std::string allKey = BuffTextFormatter::buildTargetKey(BuffEntity::Building, StatType::Atk, BuildingType::All);
  const std::string heroKey = BuffTextFormatter::buildTargetKey(BuffEntity::Hero, StatType::Atk);
  const std::string petKey = BuffTextFormatter::buildTargetKey(BuffEntity::Pet, StatType::Atk);
  struct Row {
    const char* name;
    C type;
    // A reference to one of the key strings above, which must outlive the rows.
    const std::string& key;
    bool predicate;
    bool met;
    float multiplier;
  };
  // For lost health the multiplier is the lost share divided by the condition's value: 0.5 / 0.1
  // gives 5 for the home. It does not depend on the predicate, and it is 0 when the key does not
  // name a fitting target.
  const Row rows[] = {
      {"lost hp, hero key", C::LostHp, heroKey, true, true, 2.5f},  // 0.25 / 0.1, not rounded
      {"lost hp, all key", C::LostHp, allKey, false, false, 2.5f},  // met from the predicate
      {"lost hp, neither", C::LostHp, petKey, true, true, 0},
      {"home lost hp, all key", C::HomeLostHp, allKey, true, true, 5},
      {"home lost hp, hero key", C::HomeLostHp, heroKey, true, true, 0},
      {"soldiers only, though the key holds Bot", C::IsAlive, soldierKey, true, true, 3},
      {"every bot", C::IsAlive, botKey, true, true, 4},
      {"alive, no bot key", C::IsAlive, heroKey, true, true, 0},
      {"another type is never met", C::Killed, heroKey, true, false, 0},
  };
  for (const Row& r : rows) {
    int calls = 0;
    BuffCondition condition{r.type, ValueFormation(0.1f, true)};
    const BuffConditionResult result = BattleSession::checkCondition(r.key, condition, [&] {
      ++calls;
      return r.predicate;
    });
    EXPECT_EQ(result.met, r.met) << r.name;
    EXPECT_FLOAT_EQ(result.multiplier, r.multiplier) << r.name;
    // Counted per row, so a condition that skipped the predicate, or asked it twice, fails even if
    // its result is right.
    EXPECT_EQ(calls, 1) << r.name << ": the predicate runs first and always";
  }
  EXPECT_TRUE(BattleSession::checkCondition(heroKey, {C::LostHp, ValueFormation(0.1f, true)}).met)
      << "no predicate: met";
  // The hero has lost a quarter of its health, which is not yet dead.
  EXPECT_FALSE(BattleSession::checkTargetDied(&hero));
}

TEST_F(BattleSessionTest, EnteringAStageStoresItAndSwitchesOnce) {
  // Each entry that is taken uses up one of the three plays, so this count shows whether an entry
  // was accepted or ignored.
  auto playsLeft = [] { return QuestData::getRewardSnapshot(TimedRewardId::QdPlayStage1).availableCount; };
  ASSERT_EQ(playsLeft(), 3);
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_BATTLE), [](engine::Scene&) {});
  native::DesktopSdk::install();  // the start-up table starts the ads and analytics
  InitScript::instance();
  step();
  // The argument is the zero-based index, so 3 is the stage with id 4 and 5 is the one with id 6.
  EXPECT_TRUE(BattleSession::checkToEnterGameStage(3));
  EXPECT_EQ(BattleSession::stageInfo(), StageProgressData::getStageInfo(3)) << "stored before the switch starts";
  BattleSession::enterGame(StageProgressData::getStageInfo(5));  // same frame: the switch runs
  EXPECT_EQ(BattleSession::stageId(), 4);
  EXPECT_EQ(playsLeft(), 2) << "one quest step";
  // Lets the switch finish; until then, further entries are ignored.
  stepFrames(60);
  EXPECT_EQ(engine::SceneManager::activeScene()->name(), SceneTransition::SCENE_BATTLE);
  EXPECT_EQ(log().count(engine::LogLevel::Info, "already entering stage 4; stage 6 ignored"), 1) << "one switch";
  // Once the switch has loaded its scene, a new entry is taken.
  BattleSession::enterGame(StageProgressData::getStageInfo(5));
  EXPECT_EQ(BattleSession::stageId(), 6);
  // The accepted entry is counted at once, with no step in between: 2 becomes 1.
  EXPECT_EQ(playsLeft(), 1);
}

}  // namespace
