// Melee, melee-bot and pet weapons: aiming the rotor, one hit per showing of the collider for
// every target inside it, the 0.1 battle-second show standing still while paused, an earlier
// routine hiding a later attack's collider, and the pet's collider hitting once per entry.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/support/WeaponFakes.h"

namespace {

using namespace game;
using namespace game::testing;
using engine::Vector3;

// Checks close-range weapons through two visible results: whether the collider is shown and how
// much damage the targets took. makeMelee arms a unit at the origin with the weapon type under
// test, and ownerOf leads back to that unit so that a test can set its attacking target, which an
// attack needs. With the default attack speed of 0 the timer stays quiet and hits come from the
// attack calls in the test; the pet is the exception, with a running timer. Damage is read as a
// running total, so repeated hits show up as multiples of 10.
class MeleeWeapons : public WeaponFixture {
 protected:
  /// A unit at the origin with weapon T; its collider (radius 0.6) stands 1 ahead of the rotor.
  template <class T>
  T& makeMelee(float attackSpeed = 0) {
    return makeArmed<T>(UnitSpec("Fighter").attackSpeed(attackSpeed), [](T& w) {
      MeleeParts parts = addMeleeParts(w.object(), 0.6f, 1);
      // A weapon type without a colliderRotor member skips this line at compile time, so one
      // helper serves all the types.
      if constexpr (requires { w.colliderRotor; }) w.colliderRotor = engine::Ref<engine::Transform>(*parts.rotor);
      w.meleeCollider = engine::Ref<engine::SceneObject>(*parts.collider);
    });
  }
  static bool shown(const engine::Ref<engine::SceneObject>& collider) { return collider->activeSelf(); }
  // The reference cast throws if the owner is not a TestUnit, and the weapon must still have an
  // attacker.
  static TestUnit& ownerOf(WeaponBigNumber& weapon) { return dynamic_cast<TestUnit&>(*weapon.attacker()); }
};

TEST_F(MeleeWeapons, AimingTurnsTheRotorsRightAxisToTheTarget) {
  struct Case {
    Vector3 target;
    Vector3 right;
    const char* why;
  };
  const Case cases[] = {
      {{0, 3, 0}, {0, 1, 0}, "a target straight above turns the axis upwards"},
      {{-2, 0, 0}, {-1, 0, 0}, "a target behind turns it round"},
      {{0, 0, 0}, {1, 0, 0}, "a target at the rotor: a zero axis, which leaves the rotor unturned"},
  };
  for (const Case& c : cases) {
    OpenMelee& weapon = makeMelee<OpenMelee>();
    TestUnit& target = makeTarget("target", c.target);
    // No case expects this downward axis, so a rotor that attack leaves alone fails. In the third
    // case the result is (1, 0, 0), the axis of an unrotated rotor, not the direction set here.
    weapon.colliderRotor->setRight({0, -1, 0});  // turned away first
    ownerOf(weapon).setAttackingTarget(&target);
    weapon.attack();
    const Vector3 right = weapon.colliderRotor->right();
    EXPECT_NEAR(right.x, c.right.x, 1e-5f) << c.why;
    EXPECT_NEAR(right.y, c.right.y, 1e-5f) << c.why;
    // Clears the pair, so the next case starts with a map of its own.
    engine::destroyImmediate(ownerOf(weapon).object());
    engine::destroyImmediate(target.object());
  }
}

TEST_F(MeleeWeapons, EachShowingHitsEveryTargetInsideOnce) {
  OpenMelee& weapon = makeMelee<OpenMelee>();
  TestUnit& a = makeTarget("a", {1, 0.2f, 0});
  // Aimed at a, the collider's centre lies near (0.98, 0.2). This target is about 0.45 from it,
  // inside the 0.6 radius, though nobody aims at it.
  TestUnit& b = makeTarget("b", {1.2f, -0.2f, 0});
  ownerOf(weapon).setAttackingTarget(&a);
  step();
  EXPECT_FALSE(shown(weapon.meleeCollider)) << "hidden at the spawn";
  for (int showing = 1; showing <= 2; ++showing) {
    weapon.attack();
    EXPECT_TRUE(shown(weapon.meleeCollider));
    // Twice the show time, so the collider has been hidden again before the next attack.
    stepSeconds(0.2f);
    EXPECT_FALSE(shown(weapon.meleeCollider)) << "hidden after 0.1 battle seconds";
    // The total grows by 10 per showing. A hit on every frame of overlap would add far more.
    EXPECT_EQ(damageTaken(a), 10 * showing) << "showing " << showing;
    EXPECT_EQ(damageTaken(b), 10 * showing) << "showing " << showing << ": b is inside as well";
  }
}

TEST_F(MeleeWeapons, TheShowStandsStillWhileTheBattleIsPaused) {
  OpenMelee& weapon = makeMelee<OpenMelee>();
  TestUnit& target = makeTarget("target", {1, 0, 0});
  ownerOf(weapon).setAttackingTarget(&target);
  weapon.attack();
  controller->pause(PauseHolder::Settings);
  // Ten times the length of the show, all of it paused.
  stepSeconds(1);
  EXPECT_TRUE(shown(weapon.meleeCollider)) << "the battle clock stands still";
  controller->resume(PauseHolder::Settings);
  // 5 frames at 60 fps are 0.083 s and the 7 reached below are 0.117 s. The test stays off frame
  // 6, where rounding would decide.
  stepFrames(5);
  EXPECT_TRUE(shown(weapon.meleeCollider)) << "5 battle frames are less than 0.1 s";
  stepFrames(2);
  EXPECT_FALSE(shown(weapon.meleeCollider));
}

TEST_F(MeleeWeapons, AnEarlierRoutineHidesALaterAttacksCollider) {
  for (const bool bot : {false, true}) {
    TestUnit& target = makeTarget("target", {5, 0, 0});
    WeaponBigNumber& weapon = bot ? static_cast<WeaponBigNumber&>(makeMelee<OpenMeleeBot>())
                                  : static_cast<WeaponBigNumber&>(makeMelee<OpenMelee>());
    ownerOf(weapon).setAttackingTarget(&target);
    // The casts are valid because the same flag chose which type was made above.
    auto attack = [&] { bot ? static_cast<OpenMeleeBot&>(weapon).attack() : static_cast<OpenMelee&>(weapon).attack(); };
    const engine::Ref<engine::SceneObject> collider =
        bot ? static_cast<OpenMeleeBot&>(weapon).meleeCollider : static_cast<OpenMelee&>(weapon).meleeCollider;
    attack();
    stepFrames(4);
    attack();  // its own show would last until 10 frames from now
    // Now 7 frames after the first attack and 3 after the second. The first routine has hidden the
    // collider that both share, so the second show is cut short.
    stepFrames(3);
    EXPECT_FALSE(shown(collider)) << (bot ? "melee bot" : "melee") << ": the first routine ended 0.1 s after the first attack";
    engine::destroyImmediate(ownerOf(weapon).object());
    engine::destroyImmediate(target.object());
  }
}

TEST_F(MeleeWeapons, WithoutATargetAnAttackDoesNothing) {
  OpenMelee& melee = makeMelee<OpenMelee>();
  OpenMeleeBot& bot = makeMelee<OpenMeleeBot>();
  // No attacking target was set on either owner, so the colliders must stay hidden.
  melee.attack();
  bot.attack();
  EXPECT_FALSE(shown(melee.meleeCollider));
  EXPECT_FALSE(shown(bot.meleeCollider));
}

TEST_F(MeleeWeapons, APetsColliderHitsOncePerEntry) {
  WeaponPet& pet = makeMelee<WeaponPet>(10);  // a fast timer: the attack adds nothing
  EXPECT_TRUE(shown(pet.meleeCollider)) << "shown from the spawn on";
  TestUnit& target = makeTarget("target", {1, 0, 0});
  ownerOf(pet).setAttackingTarget(&target);
  // At speed 10 about ten attack intervals pass, yet the damage stays at one hit because the
  // target never leaves the collider.
  stepSeconds(1);
  EXPECT_EQ(damageTaken(target), 10) << "hit at its entry, not once per attack interval";
  pet.setActiveCollider(false);
  // The step lets the overlap end while the collider is hidden; showing it again then counts as a
  // new entry.
  step();
  pet.setActiveCollider(true);
  stepSeconds(0.5f);
  EXPECT_EQ(damageTaken(target), 20) << "hidden and shown again: a new entry";
}

}  // namespace
