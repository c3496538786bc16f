// The hero variants' own rules, and the hero status record.
#include <gtest/gtest.h>

#include "battle/BattleSession.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/MapFixture.h"
#include "battle/units/HeroBuffRecords.h"
#include "battle/units/HeroPastor.h"
#include "battle/units/HeroStatus.h"
#include "battle/units/HeroVariants.h"
#include "core/BattleEvents.h"
#include "data/HeroProgressData.h"

namespace game::testing {
namespace {

using HeroVariantsTest = HeroFixture;

TEST_F(HeroVariantsTest, AHybridWithoutRangedEquipmentCutsButNeverFires) {
  // The first half means nothing if the ranged upgrade is already owned, so the test ends here in
  // that case.
  ASSERT_FALSE(HeroProgressData::heroUpgradeLevels().isOwned(HeroProgressData::upgradeRanged));
  MapTree& tree = makeTree({3, 0, 0});
  stepSeconds(0.2f);  // the tree arms
  // With a swing speed of 0 the blades keep their places, and the one at 0 degrees stands on the
  // tree at x = 3. The high ranged attack speed gives the weapon ample chance to fire within the
  // second, so finding no projectile is not a matter of waiting too briefly.
  HeroCursedChef& hero = spawnHero<HeroCursedChef>({.swingSpeed = 0, .rangedAttackSpeed = 10});
  stepSeconds(1);
  EXPECT_LT(tree.damageableModule()->life()->hpPercent(), 1) << "the blade ring still hits on contact";
  EXPECT_FALSE(hero.validateBeforeAttacking(Hero::WEAPON_INDEX_RANGED));
  EXPECT_TRUE(engine::findObjectsOfType<Projectile>().empty()) << "no shot";

  HeroProgressData::heroUpgradeLevels().setOwned(HeroProgressData::upgradeRanged);
  // A second hero is needed because ownership is read when a hero spawns; buying the upgrade does
  // not arm one already standing.
  HeroCursedChef& armed = spawnHero<HeroCursedChef>({.position = {50, 0, 0}});
  EXPECT_TRUE(armed.validateBeforeAttacking(Hero::WEAPON_INDEX_RANGED)) << "read at the spawn";
}

TEST_F(HeroVariantsTest, TheAssassinHealsByItsBonusEachSecondOnlyWhileHurt) {
  // A bonus of 0.1 on 100 max hp heals 10 points a second, so one second after the hit the hero
  // goes from 50 to 60.
  HeroAssassin& hero = spawnHero<HeroAssassin>({.hp = 100, .ownBonus = 0.1f});
  Heard<ShowingFloatTextEvent> numbers;
  stepSeconds(2);
  EXPECT_EQ(numbers.count, 0) << "at full life: no heal and no number";
  hit(hero, 50);
  stepSeconds(1);
  EXPECT_EQ(hero.life()->hp().toValueFloat(), 60);
  // The count covers both the hit and the heal, so the single number heard belongs to the heal.
  EXPECT_EQ(numbers.count, 1);
}

TEST_F(HeroVariantsTest, OwnBonusesAndThePastorsEqualAttacks) {
  // The levels are set before any attack value or equipment power is read, so both sides of the
  // comparisons see the same ones.
  HeroProgressData::heroUpgradeLevels().setLevel(1, 3);
  HeroProgressData::heroUpgradeLevels().setLevel(2, 2);
  HeroProgressData::heroUpgradeLevels().setLevel(4, 5);
  const HeroSpec spec{.atkBuffPercent = 0.2f, .hpBuffPercent = 0.1f, .ownBonus = 0.3f};
  Hero& plain = spawnHero<Hero>(spec);
  HeroPastor& pastor = spawnHero<HeroPastor>(spec);
  EXPECT_EQ(pastor.getFixedAttackPoint(0).value, pastor.getFixedAttackPoint(1).value);
  const auto power = [](int line) { return BattleSession::getEquipmentPower(line); };
  EXPECT_EQ(pastor.getFixedAttackPoint(0).value, power(1) + power(4) + power(2) + power(4) + power(3)) << "line 4 twice";
  // The pastor's attack share is the plain 0.2 of the spec; its own bonus of 0.3 does not enter
  // here.
  EXPECT_FLOAT_EQ(pastor.getFixedAttackPoint(1).percent, 0.2f);

  // The bride's own bonus goes to max hp: 0.1 + 0.3 = 0.4.
  EXPECT_FLOAT_EQ(spawnHero<HeroHauntedBride>(spec).getFixedMaxHp().percent, 0.1f + 0.3f);
  // Nyx adds its bonus to the attack share of both weapons, 0.2 + 0.3 = 0.5, and leaves the flat
  // value equal to the plain hero's.
  HeroNyx& nyx = spawnHero<HeroNyx>(spec);
  for (int weapon : {0, 1}) {
    EXPECT_EQ(nyx.getFixedAttackPoint(weapon).value, plain.getFixedAttackPoint(weapon).value);
    EXPECT_FLOAT_EQ(nyx.getFixedAttackPoint(weapon).percent, 0.2f + 0.3f);
  }
  // The wizard's bonus is added on top of the plain hero's move speed answer, not multiplied with
  // it.
  EXPECT_FLOAT_EQ(spawnHero<HeroWizard>(spec).getDynamicMovSpeedPercent(), plain.getDynamicMovSpeedPercent() + 0.3f);
}

TEST(HeroStatusTest, HpClampsToTheFinalMaxHpBuffAndTheRecordsAdd) {
  HeroStatus status(nullptr, 2);
  // Far more than could be lost, so the lower bound of 0 must catch it. The equally large gain
  // below is caught by the upper bound.
  status.updateHp(-1e9f);
  EXPECT_EQ(status.currentHp(), 0);
  status.updateHp(1e9f);
  EXPECT_EQ(status.currentHp(), 0) << "the final maxHpBuff of a new record is 0";
  status.updateStar();
  EXPECT_EQ(status.starCount(), 3);
  status.setPenetrationBuff(2, 0.5f);
  EXPECT_EQ(status.penetrationBuff(), BuffValue(2, 0.5f));

  SpellClassBuffTable table, other;
  other.update(SpellClass::Meat, 2);
  other.update(SpellClass::Vegetable, 0);
  table.addBuff(other);
  EXPECT_TRUE(table.hasValuedBuff(SpellClass::Meat));
  EXPECT_FALSE(table.hasValuedBuff(SpellClass::Vegetable)) << "an entry of 0 has no value";
  // The pair is filled in the order buff, value, and stacking adds field by field: 1 + 3 = 4 and 2
  // + 4 = 6.
  SkillBuffPair pair{1, 2};
  pair.stack({3, 4});
  EXPECT_EQ(pair.buff, 4);
  EXPECT_EQ(pair.value, 6);
}

}  // namespace
}  // namespace game::testing
