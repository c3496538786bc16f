// The ranged weapon and its projectiles: target choice by distance, the attack timer's gate,
// targets leaving through their exit, aiming from the anchor, head directions, lifetime,
// penetration, explosions from a pool, and hits that stop a projectile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/LifeBigNumber.h"
#include "battle/support/WeaponFakes.h"
#include "core/PoolingManager.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Scene.h"
#include "engine/world/CircleCollider2D.h"

namespace {

using namespace game;
using namespace game::testing;
using engine::Vector3;

constexpr float reach = 10;

class RangedWeapons : public WeaponFixture {
 protected:
  /// A shooter at the origin whose detection area reaches 10, with its projectile count and
  /// flight values, shooting projectiles of tpl (the fixture's plain one by default).
  OpenRanged& makeShooter(int count, float speed = 0, float duration = 10, engine::Asset<engine::Template> tpl = {},
                          float attackSpeed = 0) {
    return makeArmed<OpenRanged>(
        UnitSpec("Shooter").weaponRadius(reach).attackSpeed(attackSpeed), [&](OpenRanged& w) { w.projectilePooling.templateAsset = tpl ? tpl : projectile; },
        [&](CombatantAsset& asset) {
          WeaponStat& s = asset.listWeapon[0].stat;
          s.projectileCount = StatInt(count);
          s.movSpeed = StatFloat(speed);
          s.projectileDuration = StatFloat(duration);
        });
  }
  /// Projectiles out of their pool (the search finds active objects only).
  static std::vector<Projectile*> flying() { return engine::findObjectsOfType<Projectile>(); }
  /// Every unit and projectile off the map, for the next case of a table.
  void clearMap() {
    for (engine::Transform* unit : std::vector<engine::Transform*>(gameplay->transform().children().begin(),
                                                                   gameplay->transform().children().end()))
      engine::destroyImmediate(unit->object());
    for (Projectile* p : flying()) engine::destroyImmediate(p->object());  // their weapons are gone
  }
};

std::vector<std::string> namesOf(std::span<IDamageable* const> targets) {
  std::vector<std::string> out;
  for (IDamageable* t : targets) out.push_back(t->context().object().name());
  return out;
}

TEST_F(RangedWeapons, ShootsTheNearestTargetsUpToItsCount) {
  struct Case {
    int count;
    std::vector<std::string> chosen;
    const char* why;
  };
  const Case cases[] = {
      {2, {"near", "middle"}, "the two nearest, nearest first"},
      {5, {"near", "middle", "far"}, "more shots than targets: each target once"},
      {0, {}, "a count of 0 shoots nothing although the weapon attacks"},
  };
  for (const Case& c : cases) {
    OpenRanged& weapon = makeShooter(c.count);
    makeTarget("far", {6, 0, 0});
    makeTarget("near", {0, 2, 0});
    makeTarget("tie", {0, -2, 0});  // as near as "near" but entered after it
    makeTarget("middle", {-4, 0, 0});
    step();
    ASSERT_EQ(weapon.listTarget.size(), 4u);
    weapon.removeTarget(weapon.listTarget[2].get());  // "tie" leaves: equal distances keep list order
    EXPECT_EQ(namesOf(weapon.selectTargets(c.count)), c.chosen) << c.why;
    weapon.attack();
    EXPECT_EQ(flying().size(), c.chosen.size()) << c.why;
    clearMap();
  }
}

TEST_F(RangedWeapons, EqualDistancesKeepTheOrderOfEntry) {
  OpenRanged& weapon = makeShooter(1);
  makeTarget("first", {0, 3, 0});
  makeTarget("second", {0, -3, 0});
  step();
  EXPECT_EQ(namesOf(weapon.selectTargets(1)), std::vector<std::string>{"first"});
}

TEST_F(RangedWeapons, AttacksOnlyWithSomethingInRangeAndTargetsLeaveThroughTheirExit) {
  OpenRanged& weapon = makeShooter(1, 0, 10, {}, 2);
  TestUnit& target = makeTarget("target", {reach + 5, 0, 0});
  auto& owner = dynamic_cast<TestUnit&>(*weapon.attacker());
  owner.setAttackingTarget(&target);  // the owner agrees; only the weapon's list is empty
  stepSeconds(1.5f);
  EXPECT_FALSE(weapon.canAttack());
  EXPECT_TRUE(flying().empty()) << "no attack with an empty list";

  target.transform().setPosition({3, 0, 0});
  stepSeconds(0.6f);
  EXPECT_EQ(weapon.listTarget.size(), 1u);
  EXPECT_FALSE(flying().empty()) << "in range: the next interval shoots";

  target.object().setActive(false);  // back to its pool
  step();
  EXPECT_TRUE(weapon.listTarget.empty()) << "a pooled target leaves through its exit";
  target.object().setActive(true);
  step();
  EXPECT_EQ(weapon.listTarget.size(), 1u) << "and comes back through its entry, listed once";
}

TEST_F(RangedWeapons, ProjectilesAimFromTheWeaponsAnchorAlsoInFlight) {
  OpenRanged& weapon = makeShooter(1, 2, 10, registerProjectile("test/weapons/homing", {.updateMovDirOnFrame = true}));
  TestUnit& target = makeTarget("target", {5, 0, 0});
  step();
  weapon.attack();
  Projectile& shot = *flying().at(0);
  EXPECT_EQ(shot.movDirectionNormalized, Vector3(1, 0, 0));
  stepFrames(30);  // half way to x = 1
  target.transform().setPosition({0, 5, 0});
  step();
  const Vector3 d = shot.movDirectionNormalized;
  EXPECT_NEAR(d.x, 0, 1e-5f) << "from the anchor at the origin, not from the projectile at x = 1";
  EXPECT_NEAR(d.y, 1, 1e-5f);
  engine::destroyImmediate(target.object());
  step();
  EXPECT_TRUE(shot.isMoving) << "a target gone from the map: on towards where it was last";
  EXPECT_NEAR(shot.movDirectionNormalized.y, 1, 1e-5f);
}

TEST_F(RangedWeapons, HeadDirectionTurnsTheNamedAxisAlongTheFlight) {
  struct Case {
    HeadDirection head;
    bool upAxis;  // which axis is checked: up, else right
    Vector3 expected;
  };
  const Case cases[] = {
      {HeadDirection::Up, true, {0, 1, 0}},
      {HeadDirection::Down, true, {0, -1, 0}},
      {HeadDirection::Left, false, {0, -1, 0}},
      {HeadDirection::Right, false, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const std::string path = "test/weapons/head" + std::to_string(static_cast<int>(c.head));
    OpenRanged& weapon = makeShooter(1, 0, 10, registerProjectile(path, {.willLookAtTarget = true, .headDirection = c.head}));
    makeTarget("target", {0, 3, 0});
    step();
    weapon.attack();
    const engine::Transform& t = flying().at(0)->transform();
    const Vector3 axis = c.upAxis ? t.up() : t.right();
    EXPECT_NEAR(axis.x, c.expected.x, 1e-5f) << static_cast<int>(c.head);
    EXPECT_NEAR(axis.y, c.expected.y, 1e-5f) << static_cast<int>(c.head);
    clearMap();
  }
}

TEST_F(RangedWeapons, ALifetimeOfZeroRecyclesOnTheFirstBattleFrame) {
  OpenRanged& weapon = makeShooter(1, 0, 0);
  makeTarget("target", {5, 0, 0});
  step();
  weapon.attack();
  ASSERT_EQ(flying().size(), 1u);
  step();
  EXPECT_TRUE(flying().empty());
}

TEST_F(RangedWeapons, PenetrationThreePassesTwoTargetsAndStopsAtTheThird) {
  OpenRanged& weapon = makeShooter(1, 6);
  TestUnit* row[] = {&makeTarget("a", {2, 0, 0}), &makeTarget("b", {3.5f, 0, 0}), &makeTarget("c", {5, 0, 0}),
                     &makeTarget("d", {6.5f, 0, 0})};
  step();
  weapon.removeTarget(row[0]);  // shoot at the far end of the row
  weapon.removeTarget(row[1]);
  weapon.removeTarget(row[2]);
  weapon.attack();
  flying().at(0)->setPenetration(3);  // the weapon gives none
  stepSeconds(1.5f);
  EXPECT_TRUE(flying().empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(damageTaken(*row[i]), 10) << "hit " << i;
  EXPECT_EQ(damageTaken(*row[3]), 0) << "the projectile stopped at the third";
}

TEST_F(RangedWeapons, AnExplosionLandsAtTheTargetsCentreAndAReusedOneDamagesToo) {
  // The explosion lasts past one battle frame but not two: a reused one that kept its spent
  // lifetime would go back before its first contact.
  const engine::Asset<engine::Template> explosion =
      registerProjectile("test/weapons/explosion", {.radius = 0.3f, .lifeTime = 1.5f / 60});
  OpenRanged& weapon = makeShooter(1, 10);
  weapon.isProjectileExplosion = true;
  weapon.explosionPooling.templateAsset = explosion;
  TestUnit& target = makeTarget("target", {4, 0, 0});
  engine::SceneObject& center = *engine::SceneObject::create("Center", &target.transform());
  center.transform().setLocalPosition({0, 0.2f, 0});
  target.setCenterPoint(&center.transform());
  step();

  auto exploding = [] {
    std::vector<Projectile*> out = flying();
    return out.size() == 1 && out[0]->object().name() == "explosion";
  };
  engine::Ref<engine::SceneObject> used;
  for (int round = 0; round < 2; ++round) {
    weapon.attack();
    ASSERT_TRUE(stepUntil(exploding, 120)) << "round " << round << ": the projectile went back, the explosion is out";
    Projectile& blast = *flying()[0];
    EXPECT_EQ(blast.transform().position(), center.transform().position()) << "at the target's centre point";
    if (round == 0) used = engine::Ref<engine::SceneObject>(blast.object());
    EXPECT_EQ(engine::Ref<engine::SceneObject>(blast.object()), used) << "one pooled explosion, reused";
    const float before = damageTaken(target);
    step();
    EXPECT_EQ(damageTaken(target), before + 10) << "round " << round << ": the explosion's hit";
    EXPECT_TRUE(flying().empty()) << "and it went back";
    stepSeconds(0.2f);  // available again
  }
}

TEST_F(RangedWeapons, EveryHitStopsTheProjectileOnce) {
  struct Case {
    const char* name;
    bool secondTarget;  // a second target at the same spot: two entries in one step
    bool damageable;    // the collider belongs to an IDamageable
  };
  const Case cases[] = {
      {"two tagged colliders entered in one step give one hit and one recycle", true, true},
      {"a tagged collider without an IDamageable still stops the projectile", false, false},
  };
  for (const Case& c : cases) {
    OpenRanged& weapon = makeShooter(1, 0);
    TestUnit& aim = makeTarget("aim", {6, 0, 0});
    std::vector<TestUnit*> hit;
    if (c.damageable) {
      hit.push_back(&makeTarget("one", {3, 0, 0}));
      if (c.secondTarget) hit.push_back(&makeTarget("two", {3, 0.1f, 0}));
    } else {
      engine::SceneObject& post = *engine::SceneObject::create("Post", &gameplay->transform());
      post.setTag("Enemy");
      post.transform().setPosition({3, 0, 0});
      post.addComponent<engine::CircleCollider2D>().setTrigger(true);
    }
    step();
    weapon.listTarget.clear();
    weapon.addTarget(&aim);
    weapon.attack();
    Projectile& shot = *flying().at(0);
    shot.transform().setPosition({3, 0, 0});  // put over what it is to hit
    step();
    EXPECT_FALSE(shot.object().activeInHierarchy()) << c.name;
    float total = 0;
    for (TestUnit* t : hit) total += damageTaken(*t);
    EXPECT_EQ(total, c.damageable ? 10 : 0) << c.name;
    EXPECT_EQ(damageTaken(aim), 0) << c.name;
    clearMap();
  }
}

}  // namespace
