// The hero: steering with its probe, the log transfer into slots, its per-second heal and drain,
// its stat answers over filled buff tables, and its death and revive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/MapFixture.h"
#include "battle/units/BotCarpenter.h"
#include "battle/units/BuildingState.h"
#include "core/BattleEvents.h"
#include "core/UnitEvents.h"
#include "data/BuildingProgressData.h"
#include "data/HeroProgressData.h"
#include "engine/testing/ForceRandom.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/Texts.h"

namespace game::testing {
namespace {

using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
using engine::Vector2;
using engine::Vector3;

// The length of one engine frame at 60 frames a second. Expected travel and tolerances below are
// multiples of it: speed 3 covers 3 / 60 = 0.05 units in a frame.
constexpr float dt = 1.f / 60;

class HeroTest : public HeroFixture {
 protected:
  float hp(const Hero& hero) const { return hero.life()->hp().toValueFloat(); }
  // Finds the popup in the canvas's object cache, asks it to close and steps until the canvas
  // stops reporting it as shown. The assertion leaves only this helper when the popup is absent,
  // so the calling test still runs on after the failure.
  void closePopup(std::string_view id) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_TRUE(canvas->isAlreadyShown<Popup>(id)) << id;
    canvas->GOCache().find(id)->second->getComponent<Popup>()->Close();
    // Close does not promise that the popup is gone on return, so callers can rely on it being
    // gone only after this wait.
    stepUntil([&] { return !canvas->isAlreadyShown<Popup>(id); }, 30);
  }
};

// ---- Steering ---------------------------------------------------------------------------------

TEST_F(HeroTest, AnyDeflectionGivesFullSpeed) {
  Hero& hero = spawnHero({.movSpeed = 3});
  stepFrames(2);  // the probe's first contact with the walk area
  const struct {
    Vector2 stick;
    Vector2 direction;  // normalised
  } rows[] = {
      {{0.05f, 0}, {1, 0}},        // a small push runs as fast as a full one
      {{0.3f, 0.4f}, {0.6f, 0.8f}},
      {{0, -1}, {0, -1}},
      {{0, 0}, {0, 0}},            // no deflection: the hero stands
  };
  // The rows share one hero and each starts where the last ended, so only the difference of two
  // positions is compared. The stick {0.3, 0.4} has length 0.5 and normalises to {0.6, 0.8}, which
  // gives 0.03 and 0.04 units in a frame.
  for (const auto& r : rows) {
    stick->setSimulatedInput(r.stick);
    step();  // the direction is read in this frame, moved on from the next
    const Vector3 before = hero.transform().position();
    step();
    const Vector3 moved = hero.transform().position() - before;
    EXPECT_NEAR(moved.x, r.direction.x * 3 * dt, 1e-4) << r.stick.x << "," << r.stick.y;
    EXPECT_NEAR(moved.y, r.direction.y * 3 * dt, 1e-4) << r.stick.x << "," << r.stick.y;
  }
}

TEST_F(HeroTest, TheProbeStopsTheHeroBeforeATreeAndAtTheWalkAreaEdgeAndItMovesBackOut) {
  Hero& hero = spawnHero({.movSpeed = 6});
  makeTree({0, 3, 0});
  stick->setSimulatedInput(Vector2{0, 1});
  // Two seconds at speed 6 would cover 12 units, far past the tree at y = 3, so a position below
  // 2.6 can only mean that the hero was stopped.
  stepSeconds(2);
  EXPECT_TRUE(hero.isTouchingTree);
  const float stoppedAt = hero.transform().position().y;
  EXPECT_LT(stoppedAt, 3 - 0.4f) << "stopped before walking into the tree";
  // The stick is still pushed at the tree here. The exact comparison that follows shows that the
  // hero does not creep forward while blocked.
  stepSeconds(0.5f);
  EXPECT_EQ(hero.transform().position().y, stoppedAt);
  stick->setSimulatedInput(Vector2{0, -1});
  // Half a second at speed 6 is about 3 units, so asking for more than 1 leaves room for the
  // frames in which the probe turns round and the block is lifted.
  stepSeconds(0.5f);
  EXPECT_LT(hero.transform().position().y, stoppedAt - 1) << "points back and walks";
  EXPECT_FALSE(hero.isTouchingTree);

  // The walk area ends at x = 20.
  stick->setSimulatedInput(Vector2{1, 0});
  // Six seconds would carry the hero 36 units, so it is the edge and not the time that ends the
  // walk. The checks then bound the stop between 19 and 20.
  stepSeconds(6);
  EXPECT_FALSE(hero.isInsideWalkArea);
  EXPECT_LT(hero.transform().position().x, 20);
  EXPECT_GT(hero.transform().position().x, 19);
  stick->setSimulatedInput(Vector2{-1, 0});
  // About 3 units back from a stop between 19 and 20 ends near 17 at the furthest, which is why
  // the limit below is 18.
  stepSeconds(0.5f);
  EXPECT_TRUE(hero.isInsideWalkArea);
  EXPECT_LT(hero.transform().position().x, 18);
}

// The contact hooks are called by hand, so the order is fixed: enter a, enter b, exit a.
// Afterwards the hero has not left b, yet the flag is down; code that reads isTouchingTree must
// not take false to mean that no tree is in contact.
TEST_F(HeroTest, TouchingTwoTreesAndLeavingOneClearsTheFlag) {
  Hero& hero = spawnHero();
  engine::Collider2D& a = place(Texts::treeTag, {50, 0, 0}, {}, 0.2f);
  engine::Collider2D& b = place(Texts::treeTag, {60, 0, 0}, {}, 0.2f);
  hero.onContactEnterHook(a);
  hero.onContactEnterHook(b);
  hero.onContactExitHook(a);
  EXPECT_FALSE(hero.isTouchingTree) << "a flag, not a count";
}

// ---- Slots ------------------------------------------------------------------------------------

class HeroSlotTest : public HeroTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the building assets must be in place before a test calls
    // slotAt, which asks for the gold mine's asset.
    HeroTest::SetUp();
    addBuildingAssets();
  }
  // Makes a gold mine slot with a price chosen by the test. A locked slot goes through the same
  // steps and differs only in the flag given to setData.
  MapBuilding& slotAt(Vector3 at, float cost, bool locked = false) {
    MapBuilding& slot = makeSlot(BuildingType::GoldMine, at);
    slot.setData(testing::assetOf(BuildingType::GoldMine), locked);
    // Written after setData, so the test's price is the one that stands.
    slot.requireLogCount = cost;
    return slot;
  }
};

// A slot takes a fifth of its cost per battle second whatever the cost is: 10 logs pour at 2 a
// second and 100 logs at 20 a second, both in five seconds. The tests below derive their waits and
// tolerances from that rate.
TEST_F(HeroSlotTest, ThePourFillsTheSlotInFiveBattleSecondsStoppingWhilePausedAndTwiceAsFastAtFactorTwo) {
  const struct {
    float factor;
    float seconds;  // engine seconds to fill
  } rows[] = {{1, 5}, {2, 2.5f}};  // at factor 2 the battle clock runs twice as fast
  for (const auto& r : rows) {
    SCOPED_TRACE(r.factor);
    // Each row needs a fresh battle, so the fixture is rebuilt by hand. The calls stay paired:
    // this TearDown ends the set-up made by gtest or by the previous row, and gtest's own TearDown
    // ends the last one.
    TearDown();
    SetUp();
    player->updateLog(100, false);
    MapBuilding& slot = slotAt({0, 0, 0}, 10);
    Hero& hero = spawnHero();
    BattleSession::setTimeScale(r.factor);
    // One frame is enough for the hero to touch the slot and pay a first share, 10 x 0.2 x dt =
    // 0.033 logs at factor 1.
    step();
    ASSERT_EQ(hero.contactedSlots.size(), 1u);
    EXPECT_EQ(slot.buildingState, BuildingState::Comsuming);
    controller->pause(PauseHolder::Settings);
    const float atPause = slot.logProgress;  // the entry frame's share
    stepSeconds(1);
    EXPECT_EQ(slot.logProgress, atPause) << "nothing while paused";
    controller->resume(PauseHolder::Settings);
    // Stops a tenth of a second short. At factor 1 that is 4.9 s x 2 = 9.8 logs plus the entry
    // share, at factor 2 it is 2.4 s x 4 = 9.6 plus its share, both still under 10.
    stepSeconds(r.seconds - 0.1f);
    EXPECT_LT(slot.logProgress, 10);
    stepSeconds(0.2f);
    // Exact on purpose: the last share is cut so that progress ends on the cost and not a fraction
    // above it. The player's balance is the result of many small subtractions and gets a
    // tolerance.
    EXPECT_EQ(slot.logProgress, 10);
    EXPECT_NEAR(player->currencyLog, 90, 1e-3);
  }
}

TEST_F(HeroSlotTest, ExactlyTheCostHeldCompletesTheSlotAndFewLogsEndJustBelowZero) {
  // The second row shows the overshoot. With a cost of 100 the slot takes 20 logs a second, so 3
  // logs last about 0.15 s, and the frame that empties the purse may still take a whole share of
  // 100 x 0.2 x dt = 0.33.
  const struct {
    float held, cost;
    float progress;  // what the slot ends with
    bool built;
  } rows[] = {
      {10, 10, 10, true},  // the rounded count reads 0 below 0.1 log; the fraction still pours
      {3, 100, 3, false},  // a few logs: taken, and up to one frame's share more
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cost);
    TearDown();
    SetUp();
    player->updateLog(r.held, false);
    MapBuilding& slot = slotAt({0, 0, 0}, r.cost);
    spawnHero();
    // Twice the five seconds of a full pour, so both rows have come to rest.
    stepSeconds(10);
    EXPECT_NEAR(slot.logProgress, r.progress, 0.2f * r.cost * dt + 1e-3f);
    EXPECT_LE(player->currencyLog, 0);
    // The balance may go below zero by at most one frame's share: 0.033 for a cost of 10 and 0.33
    // for a cost of 100. The rounded count hides this and reads 0.
    EXPECT_GT(player->currencyLog, -0.2f * r.cost * dt - 1e-3f);
    EXPECT_EQ(player->currencyLogRounded, 0);
    EXPECT_EQ(slot.buildingState == BuildingState::Built, r.built);
  }
}

TEST_F(HeroSlotTest, TwoSlotsPayTheFirstEnteredThenTheNextAndALockedSlotIsTakenButNotFed) {
  player->updateLog(100, false);
  MapBuilding& first = slotAt({0, 0, 0}, 100);
  MapBuilding& second = slotAt({1, 0, 0}, 100);
  MapBuilding& locked = slotAt({-30, 0, 0}, 100, true);
  // Halfway between the two slots, so that the hero touches both of them and the choice falls to
  // their order in the contact list.
  Hero& hero = spawnHero({.position = {0.5f, 0, 0}});
  step();
  // One second pours about 20 of the 100 logs. The first slot is therefore still unfilled when the
  // second is checked.
  stepSeconds(1);
  EXPECT_GT(first.logProgress, 0);
  EXPECT_EQ(second.logProgress, 0) << "only the first entered";
  // The slot is moved instead of the hero, because the hero must stay on the second slot while it
  // leaves the first.
  first.transform().setPosition({10, 10, 0});  // the hero leaves it
  stepSeconds(1);
  EXPECT_GT(second.logProgress, 0) << "the transfer passes to the next";

  // Thirty units away the hero touches the locked slot alone. A lock does not keep a slot out of
  // the contact list; it only stops the pour.
  hero.transform().setPosition({-30, 0, 0});
  stepSeconds(1);
  ASSERT_FALSE(hero.contactedSlots.empty());
  EXPECT_EQ(hero.contactedSlots.front().get(), &locked) << "taken";
  EXPECT_EQ(locked.logProgress, 0) << "not fed";
}

// ---- Once per battle second -------------------------------------------------------------------

TEST_F(HeroTest, OutsideTheWalkAreaTheHeroLosesOnePercentABattleSecondUntilItsProbeIsBack) {
  Hero& hero = spawnHero({.hp = 200});
  Heard<HurtAlarmEvent> alarms;
  // Switching the area off takes it from under the probe without moving the hero.
  walkArea->object().setActive(false);
  stepSeconds(3);
  // The loss is checked against the number of alarms and not against the clock, because three
  // seconds may hold two or three ticks depending on where the first one falls. With 200 hp each
  // tick takes 2, so three alarms leave 194.
  const int seconds = alarms.count;
  EXPECT_GE(seconds, 2);
  EXPECT_NEAR(hp(hero), 200 - 2.f * static_cast<float>(seconds), 1e-3) << "1 % of max hp, no defence";
  walkArea->object().setActive(true);
  // Three frames let the probe find the area again before the alarms are counted anew.
  stepSeconds(0.05f);
  const int atReturn = alarms.count;
  stepSeconds(2);
  EXPECT_LE(alarms.count, atReturn + 1) << "it stops in the second after the probe comes back";
  const float afterStop = hp(hero);
  stepSeconds(2);
  EXPECT_EQ(hp(hero), afterStop);
}

TEST_F(HeroTest, MovingRegeneratesAndDealingDamageHealsOnItsRoll) {
  Hero& hero = spawnHero({.hp = 100});
  // Buff values are written as a flat amount followed by a share. {0, 0.05} adds no fixed points
  // and 5 % of max hp, here 5 points, taking the hero from 50 to 55.
  levelUp(E::Hero, S::Recovery, C::Moving, {0, 0.05f});
  hit(hero, 50);
  stepSeconds(2);
  EXPECT_EQ(hp(hero), 50) << "standing: no regeneration";
  stick->setSimulatedInput(Vector2{1, 0});
  stepSeconds(1.1f);  // the second's mark falls on the first moving frame, before the hero moves
  EXPECT_EQ(hp(hero), 55) << "5 % of max hp in the second it moves";
  stick->setSimulatedInput(Vector2{});

  outer(E::Hero, S::TriggerRate, C::DealingDamage, {0, 0.5f});
  relicCondition(10, 7);
  const float before = hp(hero);
  // The two rolls are used in order, one per onDamageDealt call: 0.6 is not under the rate of 0.5,
  // 0.4 is. Another random draw between the calls would shift them.
  engine::testing::forceRandom({0.6f, 0.4f});
  // The heal needs no target and does not depend on the damage of 1; its size comes from the
  // relic's condition value alone.
  hero.onDamageDealt(0, nullptr, DamageData::make(1.f));
  EXPECT_EQ(hp(hero), before) << "a roll of 0.6 misses a rate of 0.5";
  hero.onDamageDealt(0, nullptr, DamageData::make(1.f));
  EXPECT_EQ(hp(hero), before + 7) << "relic 10's condition value, flat";
}

TEST_F(HeroTest, ALostBotOrAHitWallHealsTheHeroByItsOuterBuffs) {
  Hero& hero = spawnHero({.hp = 100});
  hit(hero, 50);
  // A bare bot without further set-up is enough, because only its kind and its die call matter.
  // The same bot dies twice, once before and once after the buff is filled.
  auto& bot = engine::SceneObject::create("bot")->addComponent<BotCarpenter>();
  bot.die();
  EXPECT_EQ(hp(hero), 50) << "no share, no heal";
  outer(E::Hero, S::Recovery, C::Died, {0, 0.25f});
  bot.die();
  EXPECT_EQ(hp(hero), 75) << "a quarter of max hp";
  makeUnit(UnitSpec("not a bot")).die();
  EXPECT_EQ(hp(hero), 75) << "only the four bot kinds";
  // Here the first number of the pair is used: a flat 4 points, 75 to 79. The quarter share set
  // for lost bots is still in the table and plays no part in the wall's heal.
  outer(E::Hero, S::Recovery, C::OnHit, {4, 0});
  hero.recoveryHpWhenWallTakeDamage();
  EXPECT_EQ(hp(hero), 79) << "the value, in hit points";
}

TEST_F(HeroTest, EachKillDropsOneExperiencePointThatCountsOnArrival) {
  spawnHero();
  const float before = player->currencyExp;
  controller->spawnEnemy(enemyA, {4, 0, 0})->die();
  EXPECT_EQ(player->currencyExp, before) << "the point is still flying";
  // Longer than the flight of the point, which is credited when it lands and not when the enemy
  // dies.
  stepSeconds(0.6f);
  EXPECT_EQ(player->currencyExp, before + 1);
}

// ---- Stat answers -----------------------------------------------------------------------------

TEST_F(HeroTest, TheStatAnswersReadTheirBuffTables) {
  Hero& hero = spawnHero();
  // Each row fills one buff and reads one answer; the others stay 0.
  struct Row {
    const char* why;
    std::function<void()> fill;
    std::function<float()> read;
    float expected;
  };
  // The order of the rows matters, since the hero and the buff tables are kept from row to row.
  // The two rows with an empty fill rely on it: they read 0 although swing speed and attack speed
  // buffs are already in the tables.
  const Row rows[] = {
      {"melee attack reads the melee getter", [&] { outer(E::Hero, S::AtkMelee, C::None, {0, 0.2f}); },
       [&] { return hero.getDynamicAttackPoint(0); }, 0.2f},
      {"ranged attack reads the ranged getter", [&] { outer(E::Hero, S::AtkRange, C::None, {0, 0.3f}); },
       [&] { return hero.getDynamicAttackPoint(1); }, 0.3f},
      {"swing speed: per blade (3) and standing", [&] {
         // Three blades at 0.1 each make 0.3, and standing still adds 0.05, together 0.35.
         outer(E::Weapon, S::WeaponSwingSpeed, C::IncreaseCount, {0, 0.1f});
         levelUp(E::Weapon, S::WeaponSwingSpeed, C::Standing, {0, 0.05f});
       }, [&] { return hero.getDynamicWeaponMovSpeed(0); }, 0.35f},
      {"swing speed near the bonfire", [&] {
         // Adds 0.5 to the 0.35 left by the row before, hence 0.85.
         levelUp(E::Weapon, S::WeaponSwingSpeed, C::NearbyBase, {0, 0.5f});
         hero.setHeroNearBonfire(true);
       }, [&] { return hero.getDynamicWeaponMovSpeed(0); }, 0.85f},
      {"the ranged weapon does not swing", [] {}, [&] { return hero.getDynamicWeaponMovSpeed(1); }, 0},
      {"ranged speed with the lost-hp term: half lost over a condition of 0.25", [&] {
         // The hit takes half of the hero's life. 0.5 lost over a condition of 0.25 counts twice,
         // and 2 x 0.1 gives 0.2.
         outer(E::Hero, S::AtkSpeed, C::LostHp, {0, 0.1f});
         relicCondition(16, 0.25f, C::LostHp);
         hit(hero, 50);
       }, [&] { return hero.getDynamicAttackSpeed(1); }, 0.2f},
      {"the melee weapon has no attack speed", [] {}, [&] { return hero.getDynamicAttackSpeed(0); }, 0},
      {"move speed outside the base and while a building is attacked", [&] {
         // 0.1 for being outside the base and 0.2 for the attacked building add up to 0.3. The
         // bonfire flag set earlier is still on and does not count as being inside the base;
         // isNearBase decides that, and the next row sets it, leaving 0.2.
         levelUp(E::Hero, S::MovSpeed, C::NearbyBase, {0, 0.1f});
         outer(E::Hero, S::MovSpeed, C::EnemyAttackBuilding, {0, 0.2f});
         hero.setEnemyAttackingBuilding(true);
       }, [&] { return hero.getDynamicMovSpeedPercent(); }, 0.3f},
      {"inside the base the near-base term is 0", [&] { hero.isNearBase = true; },
       [&] { return hero.getDynamicMovSpeedPercent(); }, 0.2f},
      {"standing reduction", [&] { outer(E::Hero, S::DmgReduction, C::Standing, {0, 0.15f}); },
       [&] { return hero.getDynamicDamageReduction(); }, 0.15f},
  };
  for (const Row& r : rows) {
    r.fill();
    EXPECT_NEAR(r.read(), r.expected, 1e-5) << r.why;
  }
}

// ---- Death and revive -------------------------------------------------------------------------

TEST_F(HeroTest, ARelicShareRevivesEveryDeathWithoutThePopup) {
  Hero& hero = spawnHero();
  outer(E::Hero, S::CurrentHp, C::Died, {0, 0.3f});
  // Two rounds show that the relic is not used up by the first death.
  for (int death = 0; death < 2; ++death) {
    SCOPED_TRACE(death);
    hit(hero, 1000);
    EXPECT_FALSE(hero.object().activeSelf());
    EXPECT_FALSE(BattleSession::timeScale() == 0) << "no popup: the factor is left alone";
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Revive)) << "the countdown holds the battle";
    // Three seconds of countdown and five until the hero is re-armed, each with a tenth of a
    // second to spare.
    stepSeconds(3.1f + 5.1f);
    EXPECT_TRUE(hero.isFullHp()) << "always full, whatever the share";
    EXPECT_TRUE(hero.freeReviveReady) << "re-armed at the spawn";
    // Without this wait the next round's hit would be dropped and the hero would not die again.
    stepSeconds(5.1f);  // past the invincibility
  }
}

TEST_F(HeroTest, TheReviveCountsDownShowsTheToastAndIgnoresHitsAtZeroUntilAHeal) {
  Hero& hero = spawnHero();
  // With no relic share in the tables, death opens the revive popup, which sets the time factor to
  // 0.
  hit(hero, 1000);
  EXPECT_EQ(BattleSession::timeScale(), 0) << "the popup path";
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Revive));
  closePopup(Texts::resurrectionHeroId);
  // Starts the countdown by a direct call once the popup is gone. The battle stays paused by the
  // Revive holder, so the countdown cannot run on the battle clock.
  hero.revive(1);
  stepSeconds(2.9f);
  EXPECT_FALSE(hero.object().activeSelf()) << "3, 2, 1 on engine time";
  stepSeconds(0.2f);
  ASSERT_TRUE(hero.object().activeSelf());
  EXPECT_FALSE(controller->isPaused());
  EXPECT_EQ(hp(hero), 0) << "shown at zero for the wait";
  hit(hero, 5);
  EXPECT_EQ(hp(hero), 0) << "a hit at zero is dropped";
  EXPECT_EQ(hero.object().activeSelf(), true) << "and kills nothing";
  hero.healHp(BigNumber(20));
  hit(hero, 5);
  EXPECT_EQ(hp(hero), 15) << "after a heal hits count";
  // Together with the 0.2 s step above, this passes the five seconds counted from the moment the
  // hero is shown. The hero is then filled up, whatever it was healed to or hit for in between.
  stepSeconds(5);
  EXPECT_TRUE(hero.isFullHp()) << "re-armed after 5 s";
  hit(hero, 30);
  EXPECT_TRUE(hero.isFullHp()) << "invincible for 5 battle seconds";
  // Invincibility begins at the re-arming, so a further five seconds must pass before the hit of
  // 30 takes 100 down to 70.
  stepSeconds(5.1f);
  hit(hero, 30);
  EXPECT_EQ(hp(hero), 70);
}

TEST_F(HeroTest, ACountdownEndingUnderAnOpenCardKeepsTheBattlePausedAndAFallAfterTheBossOffersNothing) {
  Hero& hero = spawnHero();
  hit(hero, 1000);
  closePopup(Texts::resurrectionHeroId);
  hero.revive(1);
  // A level-up card opens during the countdown.
  MetaPopupQueueIngame::instance()->enqueue([] { return CanvasGlobal::instance()->showPopupLevelUpUpgradeSkill(); }, true);
  // Lets the three-second countdown run out under the card. The Revive holder lets go by itself,
  // while isPaused stays true for as long as any other holder remains.
  stepSeconds(3.2f);
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Revive));
  EXPECT_TRUE(controller->isPaused()) << "the card still holds it";
  closePopup(Texts::levelUpUpgradeSkillId);
  EXPECT_FALSE(controller->isPaused()) << "picked: the battle goes on";
  stepSeconds(5.1f);

  controller->endGameSlowMotion(GameResult::Win);
  stepSeconds(0.2f);
  hit(hero, 1000);
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Revive)) << "no revive popup while the battle ends";
}

}  // namespace
}  // namespace game::testing
