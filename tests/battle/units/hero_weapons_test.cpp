// The hero's weapons: the blade ring's layout, size and turning on the battle clock, its hits, and
// the ranged weapon's kill bonus; the spinners of model parts.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/MapFixture.h"
#include "battle/units/ProjectileRotor.h"

namespace game::testing {
namespace {

using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
using engine::Vector3;

// One engine frame; a speed of 90 degrees a second turns the ring by 90 / 60 = 1.5 degrees in it.
constexpr float dt = 1.f / 60;

class HeroWeaponsTest : public HeroFixture {
 protected:
  // The angle in degrees around z. It can wrap at a full turn, so differences have to be brought
  // back into one turn before they are compared.
  static float ringTurn(const HwMelee& weapon) { return weapon.bladeRing->localEulerAngles().z; }
  // Reads the attack speed share that is in force now. The tests expect 0 both before a bonus
  // starts and after it has run out.
  float atkSpeedBonus(const Hero& hero) const {
    return hero.effectBehaviour()->getEffectValue(NonMarkerEffectType::WeaponAtkSpeed);
  }
};

TEST_F(HeroWeaponsTest, BladesStandEvenlyOnTheScaledRingPointingOutward) {
  const struct {
    int blades;
    float size;
  } rows[] = {
      {3, 0},    // 0, 120 and 240 degrees on radius 3
      {3, 0.5f}, // the radius grows with the ring's scale
      {1, 0},
      {0, 0},    // an empty ring that hits nothing
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.blades);
    // A swing speed of 0 keeps the blades at their starting angles, and the hero stands at x =
    // 100, so the expected places are offsets from there.
    Hero& hero = spawnHero({.blades = r.blades, .swingSpeed = 0, .ringSize = r.size, .position = {100, 0, 0}});
    const HwMelee& weapon = melee(hero);
    // Asserted, because the loop below asks for each child by its index.
    ASSERT_EQ(weapon.bladeRing->childCount(), r.blades);
    for (int i = 0; i < r.blades; ++i) {
      const engine::Transform& blade = weapon.bladeRing->child(i);
      // Blade i stands at i / n of a full turn. With no blades the loop does not run, so the
      // division by zero is never reached.
      const float angle = 360.f / static_cast<float>(r.blades) * static_cast<float>(i);
      const float radians = angle * 3.14159265f / 180;
      // A size of 0.5 gives 3 x 1.5 = 4.5. The second of three blades, at 120 degrees, then stands
      // at x = 100 - 2.25 and y = 3.897.
      const float radius = 3 * (1 + r.size);
      EXPECT_NEAR(blade.position().x, 100 + radius * std::cos(radians), 1e-3);
      EXPECT_NEAR(blade.position().y, radius * std::sin(radians), 1e-3);
      EXPECT_NEAR(blade.localEulerAngles().z, angle, 1e-3);
    }
    // Removed at once, so that the next row's hero does not share the place with this one.
    engine::destroyImmediate(hero.object());
  }
}

TEST_F(HeroWeaponsTest, TheRingTurnsClockwiseEachBattleFrameAndStandsStillWhilePaused) {
  Hero& hero = spawnHero({.swingSpeed = 90});
  HwMelee& weapon = melee(hero);
  step();
  const float before = ringTurn(weapon);
  step();
  // Clockwise lowers the angle, so before minus after is positive. Adding 360 and taking the
  // remainder covers the wrap: from 0 to 358.5 gives -358.5 + 360 = 1.5.
  EXPECT_NEAR(std::fmod(before - ringTurn(weapon) + 360, 360.f), 90 * dt, 1e-3) << "clockwise by speed x battle dt";
  controller->pause(PauseHolder::Settings);
  const float paused = ringTurn(weapon);
  stepFrames(10);
  EXPECT_EQ(ringTurn(weapon), paused);
  controller->resume(PauseHolder::Settings);

  // A new blade count rebuilds the ring at once, the old blades gone in the same call.
  levelUp(E::Weapon, S::LimitCount, C::None, {2, 0});
  // Filling the buff table does not change the ring by itself; this call makes the weapon read the
  // new count, 3 + 2 = 5. No frame is stepped before the check, so old blades waiting for removal
  // would be counted.
  hero.rebuildWeaponStat(Hero::WEAPON_INDEX_MELEE, WeaponStatType::ProjectileCount, true);
  EXPECT_EQ(weapon.bladeRing->childCount(), 5);
}

TEST_F(HeroWeaponsTest, ABladeHitsATreeItRunsInto) {
  addBuildingAssets();
  MapTree& tree = makeTree({3, 0, 0});
  stepSeconds(0.2f);  // the tree arms
  const BigNumber full = tree.damageableModule()->life()->hp();
  // The ring does not turn and its radius is 3, so the hit comes from contact alone and not from a
  // swing.
  spawnHero({.swingSpeed = 0});
  stepFrames(2);
  EXPECT_LT(tree.damageableModule()->life()->hp(), full) << "the blade at 0 degrees stands on the tree";
}

TEST_F(HeroWeaponsTest, ARangedKillRestartsTheFiveSecondBonusAndOtherKillsGiveNone) {
  Hero& hero = spawnHero();
  HwRanged& weapon = ranged(hero);
  levelUp(E::Hero, S::AtkSpeed, C::Killed, {0, 0.4f});
  // The targets have 1 hp and stand 200 units away and more, out of the blades' reach. Hits are
  // delivered by calling the weapon directly, without a projectile in flight.
  TestUnit& first = makeTarget("first", {200, 0, 0}, 1);
  weapon.onProjectileHit(&first);
  EXPECT_FLOAT_EQ(atkSpeedBonus(hero), 0.4f);
  stepSeconds(4);
  TestUnit& second = makeTarget("second", {210, 0, 0}, 1);
  weapon.onProjectileHit(&second);
  // Eight seconds after the first kill and four after the second. A bonus that was not restarted
  // would have ended at five.
  stepSeconds(4);
  EXPECT_FLOAT_EQ(atkSpeedBonus(hero), 0.4f) << "the second kill restarted the window";
  // 4 + 1.2 = 5.2 seconds after the second kill, just past the window.
  stepSeconds(1.2f);
  EXPECT_EQ(atkSpeedBonus(hero), 0);

  TestUnit& survivor = makeTarget("survivor", {220, 0, 0}, 1000);
  weapon.onProjectileHit(&survivor);
  EXPECT_EQ(atkSpeedBonus(hero), 0) << "no kill, no bonus";
  melee(hero).dealDamageTo(&makeTarget("cut", {230, 0, 0}, 1));
  EXPECT_EQ(atkSpeedBonus(hero), 0) << "a melee kill starts nothing";
  // An empty table takes the 0.4 away, so this kill finds a share of 0.
  player->levelUpBuff = BuffTable();
  weapon.onProjectileHit(&makeTarget("zero", {240, 0, 0}, 1));
  EXPECT_EQ(atkSpeedBonus(hero), 0) << "a 0 % card applies nothing";
}

TEST_F(HeroWeaponsTest, SpinnersTurnOnTheBattleClockInTheirSpace) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("Spinner");
  auto& rotor = obj->addComponent<ProjectileRotor>();
  rotor.rotateVector = {0, 0, 60};
  engine::Ref<engine::SceneObject> part = engine::SceneObject::create("Part");
  auto& list = obj->addComponent<ListProjectileRotor>();
  list.rotationSpace = 2;  // turns nothing
  // The part is not a child of the spinner. The list turns it through this reference, so its angle
  // shows the list's work and not that of the rotor beside it.
  list.listRotor.push_back({engine::Ref<engine::Transform>(part->transform()), {0, 0, 60}});
  // Two frames at 60 degrees a second make 2 degrees for the rotor, while the list leaves its part
  // at 0.
  stepFrames(2);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 2 * 60 * dt, 1e-3);
  EXPECT_EQ(part->transform().localEulerAngles().z, 0);
  list.rotationSpace = 1;
  // Paused only after the space is switched to one that turns, so the part's standing still is
  // owed to the pause. One frame after the resume it has turned by 1 degree.
  controller->pause(PauseHolder::Settings);
  stepFrames(2);
  EXPECT_EQ(part->transform().localEulerAngles().z, 0) << "paused";
  controller->resume(PauseHolder::Settings);
  stepFrames(1);
  EXPECT_NEAR(part->transform().localEulerAngles().z, 60 * dt, 1e-3);
}

}  // namespace
}  // namespace game::testing
