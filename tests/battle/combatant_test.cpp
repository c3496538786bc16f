// The combatant base: set-up from its asset, target choice, movement and facing, the sorting
// order and the once-a-second hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/WeaponEffect.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/CircleCollider2D.h"
#include "battle/support/UnitFakes.h"
#include "engine/core/Object.h"

namespace {

using namespace game;
using game::testing::battleJournal;
using game::testing::FakeSortingPart;
using game::testing::RecordingModelPlayer;
using game::testing::TestUnit;
using game::testing::UnitFixture;
using game::testing::UnitSpec;

// Seconds in one frame of step(), used to turn frame counts into time and speed into distance.
constexpr float dt = 1.f / 60;

class CombatantTest : public UnitFixture {};

// makeUnit has already run the set-up once, so the setData below stands for a respawn: the
// one-time part stays at 1 run and the spawn part reaches 2.
TEST_F(CombatantTest, ASecondSetDataRunsOnlyTheSpawnStep) {
  TestUnit& unit = makeUnit(UnitSpec("unit"));
  RecordingModelPlayer* model = unit.model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->object().transform().parent(), &unit.scaler->child(0)) << "under the scaler's first child";
  unit.setData(assetOf(UnitSpec()));
  EXPECT_EQ(unit.initOnceRuns, 1);
  EXPECT_EQ(unit.spawns, 2);
  EXPECT_EQ(unit.model(), model) << "the model is loaded once";
  // A second load of the model would show up here as another child, and in the next line as
  // another sorting target.
  EXPECT_EQ(unit.scaler->child(0).childCount(), 1);
  EXPECT_EQ(unit.listSortingTarget().size(), 1u);
}

// Fixed buffs are worked into the base during set-up, so they have to be assigned in the callback
// of makeUnit. Dynamic buffs are applied on top of that base each time a stat set is rebuilt.
TEST_F(CombatantTest, StatsTakeFixedBuffsIntoTheBaseAndDynamicOnesAtEachRebuild) {
  TestUnit& unit = makeUnit(UnitSpec().hp(100).defense(10).reduction(0.1f).movSpeed(2).attack(10).attackSpeed(1).critRate(0.1f).knockback(3),
                            [](TestUnit& u) {
                              u.fixedAttack = {BigNumber(5), 0.2f};  // (10 + 5) x 1.2
                              u.fixedMaxHp = {BigNumber(100), 0.5f};  // (100 + 100) x 1.5
                              u.fixedDefense = {2, 1};                // (10 + 2) x 2
                              u.fixedReduction = 0.1f;
                              u.fixedAttackSpeed = 1;
                              u.fixedCritRate = 0.2f;
                              u.fixedMovSpeed = 1;
                              u.fixedKnockback = 2;
                              // The fixed pair gives (100 + 100) x 1.5 = 300, and this dynamic
                              // percent of 1 doubles it to the 600 expected below.
                              u.dynamicMaxHp = 1;  // read by the spawn
                            });
  // These references are read again after the rebuild, so a rebuild has to change the stat objects
  // in place and not replace them.
  const WeaponStat& w = unit.attackerModule()->listWeaponStatSet()[0].stat;
  const DamageableStat& d = unit.damageableModule()->stat();
  struct Row {
    const char* why;
    float actual, expected;
  };
  const Row built[] = {
      {"attack: (base + fixed value) x (1 + fixed percent)", w.attackPoint.value().toValueFloat(), 18},
      {"attack speed: base + fixed", w.attackSpeed.value(), 2},
      {"crit rate: base + fixed", w.critRate.value(), 0.3f},
      {"knockback: base + fixed", unit.attackerModule()->listWeaponStatSet()[0].effect.knockback.value(), 5},
      {"max hp: fixed pair, then the spawn's dynamic percent", d.maxHp.value().toValueFloat(), 600},
      {"defence: fixed pair", d.defensePoint.value(), 24},
      {"reduction: base + fixed", d.damageReduction.value(), 0.2f},
      {"movement speed: base + fixed", unit.movementModule()->stat().movSpeed.value(), 3},
  };
  for (const Row& r : built) EXPECT_NEAR(r.actual, r.expected, 1e-4f) << r.why;

  // Assigning the dynamic fields changes no stat by itself; the two rebuild calls below read them.
  // On the built values this gives attack 18 x (1 + 1) = 36 and attack speed 2 x 1.5 = 3, while
  // crit rate is a plain sum, 0.3 + 0.1 = 0.4.
  unit.dynamicAttack = 1;
  unit.dynamicAttackSpeed = 0.5f;
  unit.dynamicCritRate = 0.1f;
  unit.dynamicKnockback = 1;
  unit.dynamicDefense = 0.5f;
  unit.dynamicReduction = 0.3f;
  unit.rebuildWeaponStatSet(0);
  // Defence and reduction are refreshed by this call and not by the weapon rebuild: 24 x 1.5 = 36
  // and 0.2 + 0.3 = 0.5. A null argument is accepted.
  unit.damageableModule()->buildReceivingDamageBuff(nullptr);
  // A Row copies its numbers when it is made, so this second array has to be filled after the
  // rebuilds; the first one still holds the old values.
  const Row rebuilt[] = {
      {"attack: dynamic as percent", w.attackPoint.value().toValueFloat(), 36},
      {"attack speed: dynamic as percent", w.attackSpeed.value(), 3},
      {"crit rate: dynamic as value", w.critRate.value(), 0.4f},
      {"knockback: dynamic as value", unit.attackerModule()->listWeaponStatSet()[0].effect.knockback.value(), 6},
      {"defence: rebuilt per hit, as percent", d.defensePoint.value(), 36},
      {"reduction: rebuilt per hit, as value", d.damageReduction.value(), 0.5f},
  };
  for (const Row& r : rebuilt) EXPECT_NEAR(r.actual, r.expected, 1e-4f) << r.why;
}

TEST_F(CombatantTest, TheNearestLivingTargetIsChosenAndTiesKeepEntryOrder) {
  TestUnit& unit = makeUnit(UnitSpec("unit"));
  // The distances are 3 for far and 2 for both first and second, so only the order of entry can
  // decide between the last two.
  TestUnit& far = makeUnit(UnitSpec("far").position({3, 0, 0}));
  TestUnit& first = makeUnit(UnitSpec("first").position({0, 2, 0}));
  TestUnit& second = makeUnit(UnitSpec("second").position({2, 0, 0}));
  unit.updateAttackingTarget();
  EXPECT_EQ(unit.attackingTarget(), nullptr) << "nothing detected";

  // far enters first although it is the most distant, which shows that order counts only among
  // equal distances.
  for (TestUnit* t : {&far, &first, &second}) unit.onAttackingTargetEnter(t);
  unit.updateAttackingTarget();
  EXPECT_EQ(unit.attackingTarget(), &first) << "equal distances: the earlier entry";

  first.life()->setHp(BigNumber::zero);
  unit.updateAttackingTarget();
  EXPECT_EQ(unit.attackingTarget(), &second) << "a dead target stays listed but is skipped";
  EXPECT_EQ(unit.listDetectedTarget().size(), 3u);

  // The list still holds an entry for the destroyed unit, so the choice has to notice that its
  // object is gone. With first dead as well, far is the only one left.
  engine::destroyImmediate(second.object());
  unit.updateAttackingTarget();
  EXPECT_EQ(unit.attackingTarget(), &far) << "a destroyed target is skipped";

  // first never left the list, so restoring its life through setData is enough to make it a target
  // again without a new enter.
  first.setData(assetOf(UnitSpec()));
  unit.updateAttackingTarget();
  EXPECT_EQ(unit.attackingTarget(), &first) << "alive again after a respawn";

  unit.onAttackingTargetEnter(&far);
  unit.onAttackingTargetExit(&far);
  // Three entries and the second one for far make 4, and the exit takes one away. The entry of the
  // destroyed unit is still among the 3 that remain.
  EXPECT_EQ(unit.listDetectedTarget().size(), 3u) << "an exit removes one of two entries";
}

TEST_F(CombatantTest, TheDetectorReportsTaggedTargetsInAndOutAPooledOneIncluded) {
  runBattle();
  // The enemy starts at distance 10, outside the radius of 2, while the Ally stands inside it at
  // 1. An empty list after the first step therefore shows the tag filter at work.
  TestUnit& unit = makeUnit(UnitSpec("unit").targetTags({"Enemy"}).detectorRadius(2));
  TestUnit& enemy = makeUnit(UnitSpec("enemy").tag("Enemy").position({10, 0, 0}));
  makeUnit(UnitSpec("other").tag("Ally").position({1, 0, 0}));
  step();
  EXPECT_TRUE(unit.listDetectedTarget().empty()) << "an untagged collider is ignored";
  enemy.object().transform().setPosition({1, 0, 0});
  step();
  ASSERT_EQ(unit.listDetectedTarget().size(), 1u);
  EXPECT_EQ(unit.listDetectedTarget()[0].get(), &enemy);
  // Switching the object off has to count as leaving, or a pooled enemy would stay listed.
  // Switching it on again at the same spot gives one new entry.
  enemy.object().setActive(false);  // back to its pool
  step();
  EXPECT_TRUE(unit.listDetectedTarget().empty());
  enemy.object().setActive(true);
  step();
  EXPECT_EQ(unit.listDetectedTarget().size(), 1u);
}

TEST_F(CombatantTest, MovementReportsTurnsAndStopsOnce) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").movSpeed(3));
  MovementModule& movement = *unit.movementModule();
  // Drops what set-up wrote to the journal, because the checks below count lines from here on.
  battleJournal().clear();
  struct Row {
    engine::Vector2 direction;
    FaceDirection facing;
    // The total number of turn reports so far, not the number caused by this row, as the journal
    // is not cleared between rows.
    int turns;
    const char* why;
  };
  // An x of 0.05 leaves the facing as it was and -0.2 turns it, so the edge of the dead zone lies
  // between the two sizes.
  const Row rows[] = {
      {{0.05f, 1}, FaceDirection::Neutral, 0, "inside the dead zone: no turn"},
      {{-0.2f, 0.98f}, FaceDirection::Left, 1, "turns left"},
      {{-0.2f, 0.98f}, FaceDirection::Left, 1, "again: no second report"},
      {{1, 0}, FaceDirection::Right, 2, "turns right"},
  };
  for (const Row& r : rows) {
    movement.setMovementDirNormalized(r.direction);
    EXPECT_EQ(movement.faceDirection(), r.facing) << r.why;
    EXPECT_EQ(std::count(battleJournal().begin(), battleJournal().end(), "unit.face"), r.turns) << r.why;
  }
  const float startX = unit.object().transform().position().x;
  step();
  // Speed 3 for one frame is 3 / 60 = 0.05 units.
  EXPECT_NEAR(unit.object().transform().position().x - startX, 3 * dt, 1e-5f);
  EXPECT_TRUE(movement.isMoving());
  EXPECT_EQ(unit.model()->calls.back(), "move");

  // The direction stays set; only the permission is withdrawn. Three frames without movement must
  // still add a single stop report to the start report, hence 2.
  unit.canMove = false;
  stepFrames(3);
  EXPECT_EQ(std::count(battleJournal().begin(), battleJournal().end(), "unit.movState"), 2) << "start, then one stop";
  EXPECT_EQ(unit.model()->calls.back(), "idle");
  EXPECT_EQ(unit.model()->object().transform().parent()->localScale().x, 1) << "faces right";
}

TEST_F(CombatantTest, EachFrameSetsTheSortingOrderAndTheSecondHookCatchesUpOneAFrame) {
  BattleController& c = runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").position({0, 10, 0}));
  step();
  auto* part = dynamic_cast<FakeSortingPart*>(unit.listSortingTarget()[0]);
  EXPECT_EQ(part->order, BattleSession::getSortingOrderFromPosY(10));
  EXPECT_EQ(unit.refreshes, 0);
  // A frame lasts 1/60 s, and 180 / 60 = 3.
  BattleSession::setTimeScale(180);  // three battle seconds in one frame
  step();
  // With the battle clock halted, the frames that follow add no time, so further refreshes can
  // come only from seconds already owed.
  BattleSession::setTimeScale(0);
  // The mark moved on by 1 when the hook ran, so nextSecondTime - 1 is the mark just served. Being
  // more than 2 past it means that two more marks are due.
  EXPECT_GT(c.time, unit.nextSecondTime - 1 + 2);
  EXPECT_EQ(unit.refreshes, 1);
  // Two of these frames serve the two marks still owed, 1 + 2 = 3, and the last one has nothing
  // left to do.
  stepFrames(3);
  EXPECT_EQ(unit.refreshes, 3) << "one a frame until the mark is ahead again";
}

TEST_F(CombatantTest, AFreshUnitCarriesKnockbackAndInvincibleAndInvincibilityKeepsHitsOff) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").hp(100));
  EffectBehaviourNonMarker& effects = *unit.effectBehaviour();
  // Both effects exist from set-up on, before anything applies them; existing and being active are
  // separate states.
  ASSERT_NE(effects.getEffectSingle(NonMarkerEffectType::Knockback), nullptr);
  ASSERT_NE(effects.getEffectSingle(NonMarkerEffectType::Invincible), nullptr);
  EXPECT_FALSE(effects.isActivating(NonMarkerEffectType::Invincible));

  // The effect lasts 0.5 s. The first hit falls inside that time and takes nothing, and the
  // second, after 0.6 s, takes its full 30 from 100.
  EXPECT_TRUE(unit.applyEffect(NonMarkerEffectType::Invincible, EffectStat(EffectStackType::NoStackLonger, 1, 0.5f, 0)));
  unit.damageableModule()->takeDamage(nullptr, DamageData::make(30.f), nullptr);
  EXPECT_EQ(unit.life()->hp(), BigNumber(100)) << "invincible";
  stepSeconds(0.6f);
  unit.damageableModule()->takeDamage(nullptr, DamageData::make(30.f), nullptr);
  EXPECT_EQ(unit.life()->hp(), BigNumber(70)) << "the effect ran out";
}

TEST_F(CombatantTest, AKnockbackPushesASlowUnitBackThenDecaysAndRestoresItsSpeed) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").movSpeed(3));
  unit.movementModule()->setMovementDirNormalized({1, 0});
  WeaponEffect none, strong;
  strong.knockback = StatFloat(10);
  // Neither a weapon effect with its default knockback nor an absent one may touch the speed, so
  // the strong hit below starts from an unchanged 3.
  unit.onDamageReceived(nullptr, DamageData::make(1.f), &none);
  unit.onDamageReceived(nullptr, DamageData::make(1.f), nullptr);
  EXPECT_FLOAT_EQ(unit.movementModule()->stat().movSpeed.value(), 3) << "knockback 0, or none: nothing";

  unit.onDamageReceived(nullptr, DamageData::make(1.f), &strong);
  const StatFloat& speed = unit.movementModule()->stat().movSpeed;
  // Read before any step: the hit itself writes the buff, and the frames that follow only wear it
  // down.
  EXPECT_FLOAT_EQ(speed.buffValue(), -10) << "at once";
  float x = unit.object().transform().position().x;
  int frames = 0, backwards = 0;
  // The limit of 120 frames, 2 s, ends the loop if the effect does not stop; the frame count
  // checked below would then fail.
  while (unit.effectBehaviour()->isActivating(NonMarkerEffectType::Knockback) && frames < 120) {
    step();
    ++frames;
    const float nowX = unit.object().transform().position().x;
    if (nowX < x) ++backwards;
    x = nowX;
    const float value = unit.effectBehaviour()->getEffectValue(NonMarkerEffectType::Knockback);
    // Skipped once the value has reached 0. Until then the buff follows the value with its
    // fraction cut off, so 9.8 slows by 9.
    if (value > 0) {
      EXPECT_FLOAT_EQ(speed.buffValue(), -std::trunc(value)) << "frame " << frames;
    }
  }
  // The value falls by 12 a second, so 10 lasts 10 / 12 = 0.83 s, about 50 frames.
  EXPECT_NEAR(frames * dt, 10.f / 12, 2 * dt) << "ends when the value reaches 0";
  // With speed 3, a whole value of 4 gives 3 - 4 = -1 and still moves back, while 3 gives a
  // standstill. Falling from 10 to just under 4 takes 6 / 12 = 0.5 s, or 30 frames.
  EXPECT_NEAR(backwards, 30, 1) << "backwards while the whole value exceeds the speed: 10 down to 4, 0.5 s";
  EXPECT_FLOAT_EQ(speed.value(), 3) << "speed restored";
  const float before = unit.object().transform().position().x;
  step();
  // No new direction was given, so the one set at the start must have survived the knockback for
  // the unit to walk on to the right.
  EXPECT_GT(unit.object().transform().position().x, before);
}

TEST_F(CombatantTest, AMovSpeedEffectCountsOnlyItsWholePart) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").movSpeed(2));
  struct Row {
    float value, percent;
    const char* why;
  };
  const Row rows[] = {{0.3f, 0, "0.3 gives 0"}, {1.5f, 1, "1.5 gives 1"}};
  for (const Row& r : rows) {
    // Ends the effect of the row before, so that each value is applied afresh and does not meet
    // one that is still running.
    unit.effectBehaviour()->deactivate(NonMarkerEffectType::MovSpeed);
    // The value of this effect lands in the percent part of the speed stat, unlike knockback,
    // which uses the flat part.
    unit.applyEffect(NonMarkerEffectType::MovSpeed, EffectStat(EffectStackType::NoStackLonger, r.value, 5, 0));
    EXPECT_FLOAT_EQ(unit.movementModule()->stat().movSpeed.buffPercent(), r.percent) << r.why;
  }
}

TEST_F(CombatantTest, TheProbeStaysAheadOfTheUnitAndPassesWhatItTouchesToTheHooks) {
  runBattle();
  TestUnit& unit = makeUnit(UnitSpec("unit").position({1, 1, 0}));
  engine::Ref<engine::SceneObject> probeObject = engine::SceneObject::create("Probe");
  probeObject->addComponent<engine::TriggerBody2D>();
  auto& probe = probeObject->addComponent<MovementProbeBehaviour>();
  // The collider is a child of the probe, so it follows the probe to the unit and needs only its
  // own offset in the direction of movement.
  engine::Ref<engine::SceneObject> colliderObject = engine::SceneObject::create("ProbeCollider", &probeObject->transform());
  auto& probeCollider = colliderObject->addComponent<engine::CircleCollider2D>();
  probeCollider.setTrigger(true);
  probeCollider.setRadius(0.1f);
  probe.colliderMovProbe = engine::Ref<engine::Transform>(colliderObject->transform());
  probe.character = engine::Ref<Combatant>(unit);
  // The probe knows nothing of the unit's reactions; these two callbacks carry its contacts to the
  // hooks, which write the journal lines compared at the end.
  probe.setCallback([&unit](engine::Collider2D& c) { unit.onContactEnterHook(c); },
                    [&unit](engine::Collider2D& c) { unit.onContactExitHook(c); });
  unit.movementProbe = engine::Ref<MovementProbeBehaviour>(probe);
  engine::Ref<engine::SceneObject> wall = engine::SceneObject::create("Wall");
  wall->addComponent<engine::CircleCollider2D>().setRadius(0.3f);
  // Parked out of reach, so that the first step places the probe without a contact.
  wall->transform().setPosition({5, 5, 0});
  unit.movementModule()->setMovementDirNormalized({0, 1});
  battleJournal().clear();
  step();
  EXPECT_EQ(probeObject->transform().position(), engine::Vector3(1, 1, 0)) << "the probe stands on the unit";
  // From the unit at (1, 1), half a unit along the direction (0, 1) gives (1, 1.5).
  EXPECT_EQ(colliderObject->transform().position(), engine::Vector3(1, 1.5f, 0)) << "its collider half a unit ahead";
  // Puts the wall right on the probe's collider. The radii 0.1 and 0.3 touch within a distance of
  // 0.4, so this must be reported as an enter.
  wall->transform().setPosition({1, 1.5f, 0});
  step();
  // Turning round takes the collider to about (1, 0.5), some 1 unit from the wall and well beyond
  // 0.4. Two steps follow before the exit is looked for.
  unit.movementModule()->setMovementDirNormalized({0, -1});
  step();
  step();
  const std::vector<std::string> expected{"unit.probe enter Wall", "unit.probe exit Wall"};
  std::vector<std::string> heard;
  // The journal also takes lines on other events, so only those naming the wall are compared: one
  // enter, then one exit, with no repeats.
  for (const std::string& line : battleJournal())
    if (line.find("Wall") != std::string::npos) heard.push_back(line);
  EXPECT_EQ(heard, expected);
}

}  // namespace
