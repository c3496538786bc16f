// The weapon base: its attack timer on the battle clock, the base hit shared for 0.5 s, the hit
// order of dealDamageTo and the trigger handling.
#include <gtest/gtest.h>

#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/support/UnitFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/testing/ForceRandom.h"

namespace {

using namespace game;
using game::testing::TestUnit;
using game::testing::TestWeapon;
using game::testing::UnitFixture;
using game::testing::UnitSpec;

// Exercises the weapon base through a test weapon that counts its attacks and records the targets
// it found and lost. The timer, crit and damage tests run the battle first, since the intervals
// and the shared base hit are measured on its clock. Attacks either come from the timer, with the
// owner able to refuse them, or are bypassed by calling dealDamageTo directly. Random rolls are
// forced just before the hit that should use them, so a result that ignores the new roll must come
// from the cached base hit.
class WeaponTest : public UnitFixture {};

TEST_F(WeaponTest, TheTimerFiresOnceAnIntervalOnTheBattleClock) {
  struct Row {
    const char* why;
    float attackSpeed, gameSpeed;
    int attacks;  // in 75 frames, 1.25 s of engine time
  };
  const Row rows[] = {
      {"speed 2 at 60 fps: every 0.5 s", 2, 1, 2},
      {"game speed 2: twice as often per real second", 2, 2, 4},
      {"an interval below a frame: once a frame at most", 120, 1, 75},
      {"speed 0 never fires", 0, 1, 0},
      {"a negative speed never fires", -1, 1, 0},
  };
  runBattle();
  TestUnit& target = makeUnit(UnitSpec("target"));
  for (const Row& r : rows) {
    // The speed is set before the attacker exists, so its whole life runs at one game speed.
    BattleSession::setTimeScale(r.gameSpeed);
    TestUnit& unit = makeUnit(UnitSpec("attacker").attackSpeed(r.attackSpeed));
    unit.setAttackingTarget(&target);
    // At game speed 2 these frames cover 2.5 battle seconds: attacks at about 0.5, 1, 1.5 and 2 s,
    // while the one due at the very end is not counted. Speed 120 has an interval of 1/120 s, but
    // missed intervals are not made up.
    stepFrames(75);
    EXPECT_EQ(weaponOf(unit).attacks, r.attacks) << r.why;
    // The target stays for all rows; the attacker goes, so the next row counts from zero.
    engine::destroyImmediate(unit.object());
  }
}

TEST_F(WeaponTest, ARefusedAttemptWaitsForTheNextInterval) {
  runBattle();
  TestUnit& target = makeUnit(UnitSpec("target"));
  TestUnit& unit = makeUnit(UnitSpec("attacker").attackSpeed(2));
  TestWeapon& weapon = weaponOf(unit);
  const float firstAttempt = weapon.nextAttackTime();
  // Stops on the first frame whose battle time is past the attempt, so the refusal has just
  // happened.
  stepUntil([&] { return BattleController::instance()->time > firstAttempt; });
  EXPECT_EQ(weapon.attacks, 0) << "no target: the owner refuses";
  // A refusal uses up the interval like an attack does: speed 2 moves the next attempt on by 1 / 2
  // s.
  EXPECT_FLOAT_EQ(weapon.nextAttackTime(), firstAttempt + 0.5f);
  unit.setAttackingTarget(&target);
  // 29 frames are 0.483 s, still inside the interval although a target is now set; two more make
  // 0.517 s.
  stepFrames(29);
  EXPECT_EQ(weapon.attacks, 0) << "no retry each frame";
  stepFrames(2);
  EXPECT_EQ(weapon.attacks, 1);
}

TEST_F(WeaponTest, AnAttackCallbackWhoseWeaponIsGoneCallsNothing) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("attacker"));
  TestWeapon& weapon = weaponOf(unit);
  const AttackCallback callback = weapon.attackCallback();
  unit.startAttack(0, callback);
  EXPECT_EQ(weapon.attacks, 1);
  // Destroys the weapon component while its unit lives on and the callback is still held. The
  // callback must then test false instead of keeping a dangling target.
  engine::destroyImmediate(weapon);
  EXPECT_FALSE(callback);
  unit.startAttack(0, callback);  // the sanitizers catch a call into the freed weapon
}

TEST_F(WeaponTest, HitsWithinHalfASecondShareOneCritRoll) {
  runBattle();
  TestUnit& a = makeUnit(UnitSpec("a").hp(1000));
  TestUnit& b = makeUnit(UnitSpec("b").hp(1000));
  TestUnit& attacker = makeUnit(UnitSpec("attacker").attack(10).critRate(0.5f).critDamage(1));
  TestWeapon& weapon = weaponOf(attacker);

  engine::testing::forceRandom({0.1f});  // below 0.5: critical
  weapon.dealDamageTo(&a);
  stepSeconds(0.4f);
  // The base hit belongs to the weapon, not to the target, so b gets the crit rolled for a.
  weapon.dealDamageTo(&b);
  ASSERT_EQ(attacker.dealt.size(), 2u);
  EXPECT_TRUE(attacker.dealt[0].isCrit());
  EXPECT_TRUE(attacker.dealt[1].isCrit()) << "the same base hit";
  // 10 attack with a crit damage of 1 gives 10 x (1 + 1) = 20, and 1000 - 20 = 980.
  EXPECT_EQ(a.life()->hp(), BigNumber(980));

  stepSeconds(0.2f);  // 0.6 s after the build
  engine::testing::forceRandom({0.9f});
  weapon.dealDamageTo(&a);
  EXPECT_FALSE(attacker.dealt.back().isCrit()) << "a fresh roll";

  engine::testing::forceRandom({0.1f});
  // Outlasts the plain hit above, so the next one has to roll again and becomes a cached crit.
  stepSeconds(0.6f);
  weapon.dealDamageTo(&a);
  ASSERT_TRUE(attacker.dealt.back().isCrit());
  attacker.life()->setHp(BigNumber::zero);  // dies and is spawned again at once
  ASSERT_EQ(attacker.deaths, 1);
  // No battle time has passed since that crit, so the 0.5 s have not run out. A plain hit below
  // therefore proves that the respawn dropped the cached one.
  attacker.setData(assetOf(UnitSpec("attacker").attack(10).critRate(0.5f).critDamage(1)));
  engine::testing::forceRandom({0.9f});
  weapon.dealDamageTo(&a);
  EXPECT_FALSE(attacker.dealt.back().isCrit()) << "a respawned unit keeps no cached crit";
}

TEST_F(WeaponTest, AHitTakesTheOwnersBuffsAndTheTargetsDefence) {
  runBattle();
  TestUnit& target = makeUnit(UnitSpec("target").hp(1000).defense(10).reduction(0.1f));
  target.extraReceiving = 0.3f;
  TestUnit& attacker = makeUnit(UnitSpec("attacker").attack(50).damageBuffSelf(0.5f));
  attacker.extraTargeting = 0.2f;
  attacker.dynamicAttack = 1;  // read when the base hit is built: 50 x 2
  // 100 - 10 = 90, x 1.5 = 135, x 1.4 = 189, which leaves 811 hp. Defence comes off before the
  // multipliers; taken off last it would leave 800.
  weaponOf(attacker).dealDamageTo(&target);
  // (100 - 10) x 1.5 x (1 + 0.2 + 0.3 - 0.1)
  EXPECT_NEAR(target.life()->hp().toValueFloat(), 1000 - 90 * 1.5f * 1.4f, 1e-2f);

  target.life()->setHp(BigNumber::zero);
  const std::size_t before = attacker.dealt.size();
  // The target is dead and refuses the hit, but the attacker's record still grows by one.
  weaponOf(attacker).dealDamageTo(&target);
  EXPECT_EQ(attacker.dealt.size(), before + 1) << "the attacker hears of a refused hit too";
  weaponOf(attacker).dealDamageTo(nullptr);
  attacker.getDefaultWeapon()->object().setActive(false);
  weaponOf(attacker).dealDamageTo(&target);
  EXPECT_EQ(attacker.dealt.size(), before + 1) << "none, or an inactive weapon: nothing";
}

TEST_F(WeaponTest, TaggedCollidersEnteringTheWeaponAreHitAndReportedOnExit) {
  runBattle();
  TestUnit& attacker = makeUnit(UnitSpec("attacker").targetTags({"Enemy"}).weaponRadius(1));
  // Both units start outside the weapon's radius of 1, so moving them in is a real entry.
  TestUnit& enemy = makeUnit(UnitSpec("enemy").tag("Enemy").position({5, 0, 0}));
  TestUnit& friendUnit = makeUnit(UnitSpec("friend").tag("Ally").position({5, 0, 0}));
  TestWeapon& weapon = weaponOf(attacker);
  step();
  enemy.object().transform().setPosition({0.5f, 0, 0});
  friendUnit.object().transform().setPosition({0.5f, 0, 0});
  step();
  // The friend stands on the same spot, but its tag is not among the target tags.
  ASSERT_EQ(weapon.found, (std::vector<IDamageable*>{&enemy}));
  EXPECT_EQ(enemy.life()->hp(), BigNumber(90));
  // Deactivating the unit inside the radius counts as leaving it, so the weapon hears of the loss
  // without any movement.
  enemy.object().setActive(false);  // pooled
  step();
  EXPECT_EQ(weapon.lost, (std::vector<IDamageable*>{&enemy}));
}

TEST_F(WeaponTest, AnImmediateRebuildTellsTheWeaponAfterTheStatChanged) {
  TestUnit& unit = makeUnit(UnitSpec("unit").attackSpeed(2));
  unit.dynamicAttackSpeed = 1;
  // With false the weapon is not told of the change, so its list of updates stays empty.
  unit.attackerModule()->rebuildStat(0, WeaponStatType::AttackSpeed, false);
  EXPECT_TRUE(weaponOf(unit).updatedSpeeds.empty());
  unit.dynamicAttackSpeed = 0.5f;
  // The weapon is told 2 x (1 + 0.5) = 3. An older value in the list would mean it was told before
  // the stat changed.
  unit.attackerModule()->rebuildStat(0, WeaponStatType::AttackSpeed, true);
  unit.attackerModule()->rebuildStat(0, static_cast<WeaponStatType>(99), true);
  EXPECT_EQ(weaponOf(unit).updatedSpeeds, (std::vector<float>{3, 3})) << "also for a type the table lacks";
}

TEST_F(WeaponTest, WeaponsBeyondTheAssetsEntriesAreLoggedAndStayIdle) {
  // The callback adds a second weapon under the unit's Attacker node, while the asset configures
  // one.
  TestUnit& unit = makeUnit(UnitSpec("twoGuns"), [](TestUnit& u) {
    engine::SceneObject::create("Spare", u.object().transform().find("Attacker"))->addComponent<TestWeapon>();
  });
  // The spare weapon is not counted, and the mismatch is logged exactly once.
  EXPECT_EQ(unit.attackerModule()->weaponCount(), 1);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "'twoGuns' has 2 weapons for 1 configured"), 1);
}

}  // namespace
