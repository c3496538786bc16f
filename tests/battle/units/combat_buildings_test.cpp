// The combat buildings: the fort and its weapon, the bonfire, the gold mine and the wall ring, on
// a running battle with a real hero. Buildings, models, segments and projectiles are built in code
// the way their templates build them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/DamageableStat.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/MapFixture.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/BuildingFort.h"
#include "battle/units/BuildingGoldMine.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/BuildingWallModeler.h"
#include "battle/units/FortProjectile.h"
#include "battle/units/Layers.h"
#include "battle/units/WallBuildingItem.h"
#include "battle/units/WeaponRangedFort.h"
#include "core/BattleEvents.h"
#include "data/BuffKey.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"
#include "ui/ItemNode.h"

namespace game::testing {
namespace {

using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Logs each test asset costs. The ring test pours it in two parts, 4 and then 6, and completion
// has to come only with the second.
constexpr float cost = 10;
// The asset's base maximum. Tests compare life as percentages or differences, so no expectation
// depends on this number directly.
constexpr float buildingHp = 100;
// Radius of the weapon's detector circle. The tests put their enemy 3 units from the fort, (23, 0)
// against (20, 0), so it is inside the reach from the start.
constexpr float fortReach = 5;

/// A building's parts beside its own component.
struct Parts {
  SceneObject* root;
  LifeBigNumber* life;
  SceneObject* bar;
  BuildingModeler* modeler;
};

// Runs the combat buildings against a live battle and hero. Each builder hands its type-specific
// parts to build(), which wires the object while it is inactive, wakes it, lists it on the map and
// gives it its asset. Tests then move a building on with complete(), or make it fall by setting
// its life to zero, and read the outcome from its state, its modeler's children and the player's
// counts.
class CombatBuildingsTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    // Models are looked up by type and grade, so every grade from 0 to 7 is registered before a
    // test makes a building. The fort test goes up to grade 7.
    for (BuildingType type : {BuildingType::Fort, BuildingType::Bonfire, BuildingType::GoldMine, BuildingType::Wall})
      for (int grade = 0; grade <= 7; ++grade) registerBuildingModel(type, grade);
    // One projectile template for each grade, under the path the weapon itself asks for, so that
    // the grade test can compare the pooled template with the one loaded by path.
    for (int grade = 0; grade <= 7; ++grade)
      engine::Resources::registerTemplate(WeaponRangedFort::projectilePath(grade), [](SceneObject& root) {
        auto& circle = root.addComponent<engine::CircleCollider2D>();
        circle.setRadius(0.1f);
        circle.setTrigger(true);
        root.addComponent<Projectile>();
        root.addComponent<FortProjectile>();
      });
    // The root's name is what the pool test looks for when it checks that a segment's look is its
    // first child.
    engine::Resources::registerTemplate(WallBuildingItem::lookPath(), [](SceneObject& root) { root.setName("Look"); });
  }

  // A fresh asset for each call, so a test's buildings share no stat object. Only the fort gets a
  // weapon entry.
  static std::shared_ptr<BuildingAsset> asset(BuildingType type) {
    auto a = std::make_shared<BuildingAsset>();
    a->buildingType = type;
    a->requireLogCount = cost;
    a->damageableStat.maxHp = StatBigNumber(BigNumber(buildingHp));
    // Base recovery. The bonfire test expects this 5 plus the value the progress data gives for
    // its level and grade.
    a->damageableStat.recovery = StatFloat(5);
    if (type == BuildingType::Fort) {
      // projectileCount is deliberately left at its default of 0 here, so the count read in the
      // grade test comes wholly from the fort's fixed count.
      WeaponStat& shot = a->listWeapon.emplace_back().stat;
      shot.attackPoint = StatBigNumber(BigNumber(10));
      // The base that attack speed bonuses multiply: with bonuses of 0.2 and 2 it becomes 2 * 3.2
      // = 6.4.
      shot.attackSpeed = StatFloat(2);
      shot.movSpeed = StatFloat(40);
      shot.projectileDuration = StatFloat(3);
    }
    return a;
  }

  /// A slot building of class T at position, listed on the map, set up by extra before it wakes,
  /// then given its asset (locked or not).
  template <class T>
  T& build(BuildingType type, Vector3 position, bool locked = false,
           const std::function<void(T&, SceneObject&)>& extra = {}) {
    Ref<SceneObject> root = SceneObject::create(engine::enumName(type), &gameplay->transform());
    // Inactive until all parts are attached, so no component wakes before the siblings and
    // children it may look up exist.
    root->setActive(false);
    root->transform().setPosition(position);
    root->addComponent<engine::TriggerBody2D>();
    Ref<SceneObject> area = SceneObject::create("Slot", &root->transform());
    area->setTag(std::string(Texts::buildingSlotTag));
    area->setLayer(UnitLayers::BuildingSlot);
    auto& box = area->addComponent<engine::BoxCollider2D>();
    box.setSize({2, 2});
    box.setTrigger(true);
    Ref<SceneObject> lifeObject = SceneObject::create("Life", &root->transform());
    lifeObject->addComponent<DamageableModule>();
    auto& life = lifeObject->addComponent<LifeBigNumber>();
    Ref<SceneObject> bar = SceneObject::create("Bar", &root->transform());
    life.hpBar = Ref<HpBar>(bar->addComponent<HpBar>());
    Ref<SceneObject> site = SceneObject::create("Site", &root->transform());
    Ref<SceneObject> modelerObject = SceneObject::create("Modeler", &root->transform());
    // Both kinds are held through the base type, which is also how models() finds the modeler
    // later, whichever kind the building has.
    BuildingModeler& modeler = type == BuildingType::Wall ? modelerObject->addComponent<BuildingWallModeler>()
                                                          : modelerObject->addComponent<BuildingModeler>();
    T& b = root->addComponent<T>();
    b.buildingType = type;
    // Completing the building hides this group; the ring test checks that on the wall.
    b.groupConsuming = site;
    // Has to run before the activation below, because it adds the attacker, weapon, node or heal
    // area that must be there when the building wakes.
    if (extra) extra(b, *root);
    root->setActive(true);
    // Being on this list does not make a building count as built. A locked fort is added here too,
    // yet getBuildingFortBuiltCount() stays at 0 after it is unlocked.
    controller->stageMap->listBuilding.emplace_back(static_cast<BaseBuilding&>(b));
    // Comes last, on an active building: complete() reads requireLogCount, which is taken from
    // this asset.
    b.setData(asset(type), locked);
    (void)modeler;
    return b;
  }

  /// A node with its positive and negative children, under root.
  static Ref<ItemNode> node(SceneObject& root) {
    Ref<SceneObject> obj = SceneObject::create("Node", &root.transform());
    auto& n = obj->addComponent<ItemNode>();
    n.itemPositive = SceneObject::create("Positive", &obj->transform());
    n.itemNegative = SceneObject::create("Negative", &obj->transform());
    return Ref<ItemNode>(n);
  }

  // A fort with its attacker and weapon. The weapon sits below the attacker, is expected back from
  // defaultWeapon(), and finds targets through a trigger circle on the detector layer.
  BuildingFort& fort(Vector3 position, bool locked = false) {
    return build<BuildingFort>(BuildingType::Fort, position, locked, [](BuildingFort& f, SceneObject& root) {
      f.nodeBuildComsuming = node(root);
      Ref<SceneObject> attacker = SceneObject::create("Attacker", &root.transform());
      // Restricts the fort to objects with the enemy tag, so the hero and other buildings are not
      // targets.
      attacker->addComponent<AttackerModule>().listTargetTag =
          std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::enemyTag)});
      Ref<SceneObject> weapon = SceneObject::create("Weapon", &attacker->transform());
      weapon->setLayer(UnitLayers::Detector);
      weapon->addComponent<engine::TriggerBody2D>();
      weapon->addComponent<WeaponRangedFort>();
      auto& reach = weapon->addComponent<engine::CircleCollider2D>();
      reach.setRadius(fortReach);
      reach.setTrigger(true);
    });
  }

  // A bonfire whose heal area and glow are one object: the circle decides who is near, the sprite
  // is what pulses, and growing the object's scale with the grade affects both.
  BuildingBonFire& bonfire(Vector3 position) {
    return build<BuildingBonFire>(BuildingType::Bonfire, position, false, [](BuildingBonFire& b, SceneObject& root) {
      b.nodeBuildComsuming = node(root);
      Ref<SceneObject> area = SceneObject::create("HealArea", &root.transform());
      area->setLayer(UnitLayers::Area);
      auto& circle = area->addComponent<engine::CircleCollider2D>();
      circle.setRadius(2);
      circle.setTrigger(true);
      b.colliderFireHealing = area;
      b.fireHealing = Ref<engine::SpriteRenderer>(area->addComponent<engine::SpriteRenderer>());
    });
  }

  BuildingGoldMine& mine(Vector3 position) {
    return build<BuildingGoldMine>(BuildingType::GoldMine, position, false,
                                   [](BuildingGoldMine& m, SceneObject& root) { m.nodeBuildComsuming = node(root); });
  }

  // The wall needs no extra parts and no node; what it shows once built is the ring of segments
  // made on completion.
  BuildingWall& wall(Vector3 position) { return build<BuildingWall>(BuildingType::Wall, position); }

  // Takes a building to completion the way logs do: the state has to be Comsuming first, then the
  // full cost is poured in one call. Unlocking through unlockedBuilding() is a separate path with
  // different results.
  static void complete(MapBuilding& b) {
    b.setBuildingState(BuildingState::Comsuming);
    b.build(b.requireLogCount);
  }
  // Counts the model copies under the modeler. The result is -1 when there is no modeler at all,
  // so an expected 0 means that the modeler is there and holds nothing.
  static int models(const BaseBuilding& b) {
    const BuildingModeler* m = b.object().getComponentInChildren<BuildingModeler>(engine::Search::IncludeInactive);
    return m ? m->transform().childCount() : -1;
  }
  static bool positive(const Ref<ItemNode>& n) { return n->isPositive(); }
  static float hpOf(const BaseBuilding& b) { return b.life()->hp().toValueFloat(); }
  // Goes through the target's own module. For a ring segment that is the wall's module, so the
  // damage comes off the wall's life.
  void hitWith(IDamageable& target, float damage) {
    target.damageableModule()->takeDamage(nullptr, DamageData::make(damage), nullptr);
  }
  FakePlayerMain& ledger() { return *player; }
  // Stacks a level-up card that pays by the number of built forts: on maximum life when the type
  // is the wall, on attack speed otherwise. With percent 0.1 and two counted forts the bonus is
  // 0.2.
  void fortCountCard(float percent, BuildingType type) {
    BuffTextFormatter::KeyBuffer key;
    player->levelUpBuff.stack(key.build(E::Building, type == BuildingType::Wall ? S::MaxHp : S::AtkSpeed, type, C::RequireCount),
                              {0, percent});
  }
};

// ---- Fort ---------------------------------------------------------------------------------------

TEST_F(CombatBuildingsTest, TheFortsGradeGivesItsProjectileCountAndItsProjectileModel) {
  const struct {
    int grade;
    int count;
  } rows[] = {
      {0, 1}, {1, 1},            // the lowest grades shoot one
      {2, 2}, {3, 3}, {6, 6},    // 2 to 6 shoot their grade
      {7, 1},                    // above the grades: one again
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.grade);
    BuildingProgressData::setBuildingGrade(BuildingType::Fort, static_cast<QualityGrade>(r.grade));
    // Forts from earlier rows stay on the map, so the grade also spaces them: grade 6 stands at y
    // = 38 and grade 7 at y = 41, further apart than the 2 by 2 slot is wide.
    BuildingFort& f = fort({0, 20 + 3.f * static_cast<float>(r.grade), 0});
    EXPECT_EQ(f.getFixedProjectileCount(0), r.count);
    EXPECT_EQ(f.attackerModule()->listWeaponStatSet()[0].stat.projectileCount.value(), r.count)
        << "the asset's count of 0 plus the fixed count";
    const auto* weapon = dynamic_cast<const WeaponRangedFort*>(f.attackerModule()->defaultWeapon());
    ASSERT_NE(weapon, nullptr);
    // The model follows the grade even where the count does not: grade 7 shoots one projectile but
    // still uses the template of path 7.
    EXPECT_EQ(weapon->projectilePooling.templateAsset,
              engine::Resources::load<engine::Template>(WeaponRangedFort::projectilePath(r.grade)));
  }
}

TEST_F(CombatBuildingsTest, AFortShootsOnlyOnceBuiltAndItsCompletionAddsHalfItsLife) {
  BuildingFort& f = fort({20, 0, 0});
  TestUnit& enemy = makeTarget("enemy", {23, 0, 0});
  stepSeconds(2);
  EXPECT_EQ(damageTaken(enemy), 0) << "an enemy in range of a fort that is not Built";
  EXPECT_FALSE(f.animationModel());

  // Starts low enough that the added half is not cut off: 0.3 + 0.5 = 0.8.
  f.life()->setHpPercent(0.3f);
  complete(f);
  EXPECT_EQ(f.buildingState, BuildingState::Built);
  EXPECT_FLOAT_EQ(f.life()->hpPercent(), 0.8f) << "half the maximum added";
  EXPECT_EQ(ledger().getBuildingFortBuiltCount(), 1);
  EXPECT_TRUE(positive(f.nodeBuildComsuming));
  EXPECT_EQ(models(f), 1);
  // A cost refresh with the ratio still 1 completes nothing again.
  f.updateUI(false);
  EXPECT_EQ(models(f), 1);
  EXPECT_FLOAT_EQ(f.life()->hpPercent(), 0.8f);

  stepSeconds(2);
  EXPECT_GT(damageTaken(enemy), 0);
  ASSERT_TRUE(f.animationModel());
  ASSERT_TRUE(f.animationModel()->currentSkeletonAnimation());
  EXPECT_EQ(f.animationModel()->currentSkeletonAnimation()->animationName, "attack");

  // A completion at full life stays full (the half step is capped).
  BuildingFort& full = fort({-20, 0, 0});
  // Here the half would lead to 1.5, so the cap at the maximum decides the result.
  complete(full);
  EXPECT_TRUE(full.life()->isHpFull());
  EXPECT_EQ(ledger().getBuildingFortBuiltCount(), 2);
}

TEST_F(CombatBuildingsTest, AFortUnlockedThroughThePopupStandsAtOnceOffTheList) {
  // Puts logs in hand before the unlock is asked for.
  player->updateLog(500, false);
  BuildingFort& f = fort({20, 0, 0}, true);
  f.life()->setHpPercent(0.4f);
  // Goes straight to Built without Comsuming or poured logs. A completion by logs would have left
  // the life at 0.4 + 0.5 = 0.9.
  f.unlockedBuilding();
  EXPECT_EQ(f.buildingState, BuildingState::Built);
  EXPECT_EQ(models(f), 1);
  EXPECT_TRUE(positive(f.nodeBuildComsuming));
  EXPECT_FLOAT_EQ(f.life()->hpPercent(), 0.4f) << "no half-hp step";
  EXPECT_EQ(ledger().getBuildingFortBuiltCount(), 0) << "fort-count buffs and flags miss it";
}

TEST_F(CombatBuildingsTest, FortCountCardsAndTheFlagEffectRaiseTheAttackSpeed) {
  // The card is stacked before the forts complete, and the expected 0.2 follows from the count at
  // the time of reading, 2 * 0.1.
  fortCountCard(0.1f, BuildingType::Fort);
  BuildingFort& a = fort({20, 0, 0});
  BuildingFort& b = fort({-20, 0, 0});
  player->updateLog(500, false);
  BuildingFort& unlocked = fort({0, 20, 0}, true);
  complete(a);
  complete(b);
  unlocked.unlockedBuilding();
  EXPECT_FLOAT_EQ(a.getDynamicAttackSpeed(0), 0.2f) << "10 % for each of the two listed forts";
  EXPECT_FLOAT_EQ(unlocked.getDynamicAttackSpeed(0), 0.2f) << "the unlocked fort counts for nobody";

  const auto speed = [](const BuildingFort& f) {
    return f.attackerModule()->listWeaponStatSet()[0].stat.attackSpeed.value();
  };
  // The effect's 2 is added to the card's 0.2 before the base is multiplied: 2 * (1 + 0.2 + 2) =
  // 6.4. Multiplying one bonus after the other would give 7.2.
  a.applyEffect(NonMarkerEffectType::FortAttackSpeed, EffectStat(EffectStackType::NoStackLonger, 2, 1, 0));
  EXPECT_FLOAT_EQ(speed(a), 2 * (1 + 0.2f + 2)) << "the effect rebuilds the attack speed at once";
  // Long enough for the effect to run out, after which only the card is left: 2 * 1.2 = 2.4.
  stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(speed(a), 2 * (1 + 0.2f)) << "and again when it ends";
}

TEST_F(CombatBuildingsTest, AFallenFortLeavesTheListAndIsReArmedAfterAFifthAndMoreOfASecond) {
  BuildingFort& f = fort({20, 0, 0});
  complete(f);
  // The test steps no time between the enemy's arrival and the fall, so the fort gets no shot in
  // while it is Built and the damage can be expected to stay 0 to the end.
  TestUnit& enemy = makeTarget("enemy", {23, 0, 0});
  // Zero life triggers the fall within this call; the checks that follow run without stepping a
  // frame.
  f.life()->setHp(BigNumber());
  EXPECT_EQ(f.buildingState, BuildingState::Comsuming);
  EXPECT_EQ(ledger().getBuildingFortBuiltCount(), 0);
  EXPECT_EQ(models(f), 0);
  EXPECT_FALSE(positive(f.nodeBuildComsuming));
  EXPECT_EQ(f.logProgress, 0);
  // The two steps enclose the delay: at 0.25 s the fort is still down, at 0.35 s its life is back.
  stepSeconds(0.25f);
  EXPECT_FALSE(f.life()->isAlive());
  stepSeconds(0.1f);
  EXPECT_TRUE(f.life()->isHpFull()) << "0.3 battle seconds after the fall";
  stepSeconds(2);
  EXPECT_EQ(damageTaken(enemy), 0) << "a fallen fort waits for logs";
}

// ---- Bonfire ------------------------------------------------------------------------------------

TEST_F(CombatBuildingsTest, TheHealAreaGrowsWithTheBonfiresGrade) {
  const struct {
    int grade;
    // Two points on the growth: no change at grade 0, and 1.6 at grade 3, which fits 0.2 a grade.
    float scale;
  } rows[] = {{0, 1}, {3, 1.6f}};
  for (const auto& r : rows) {
    BuildingProgressData::setBuildingGrade(BuildingType::Bonfire, static_cast<QualityGrade>(r.grade));
    BuildingBonFire& b = bonfire({20, 10.f * static_cast<float>(r.grade), 0});
    complete(b);
    EXPECT_NEAR(b.colliderFireHealing->transform().localScale().x, r.scale, 1e-5) << r.grade;
    EXPECT_NEAR(b.colliderFireHealing->transform().localScale().z, r.scale, 1e-5) << r.grade;
  }
}

TEST_F(CombatBuildingsTest, TheBonfireHealsTheHeroInItsAreaOnlyWhileBuiltAndRunning) {
  // The hero stands at the centre of the heal area and is then hurt by 500, leaving room for the
  // healing to show.
  Hero& hero = spawnHero({.hp = 1000, .blades = 0, .position = {10, 0, 0}});
  BuildingBonFire& b = bonfire({10, 0, 0});
  hit(hero, 500);
  stepSeconds(2.05f);
  // Being near is a matter of the area alone and holds before the bonfire is built; the healing
  // needs the Built state as well.
  EXPECT_TRUE(hero.isNearBonfire());
  EXPECT_FLOAT_EQ(hero.life()->hp().toValueFloat(), 500) << "no heal before it is built";

  complete(b);
  // Read after completion, from the module rather than the asset, since the asset's 5 is only a
  // part of it.
  const float recovery = b.damageableModule()->stat().recovery.value();
  EXPECT_FLOAT_EQ(recovery, 5 + static_cast<float>(BuildingProgressData::getRecoveryValueForBonfire(b.level(), b.grade())));
  stepSeconds(3);
  EXPECT_FLOAT_EQ(hero.life()->hp().toValueFloat(), 500 + 3 * recovery);
  controller->pause(PauseHolder::Settings);
  // Engine time goes on here while battle time stands still, so healing driven by engine time
  // would show up as a difference.
  stepSeconds(3);
  EXPECT_FLOAT_EQ(hero.life()->hp().toValueFloat(), 500 + 3 * recovery) << "a paused battle heals nothing";
  controller->resume(PauseHolder::Settings);

  hero.transform().setPosition({-10, 0, 0});
  // The hero was moved by setting its position, so the physics needs frames to notice that it has
  // left the trigger.
  stepFrames(2);
  EXPECT_FALSE(hero.isNearBonfire()) << "leaving the heal area";
}

TEST_F(CombatBuildingsTest, AFallenBonfireIsBuiltAgainAtOnceWithItsGlowAtRest) {
  BuildingBonFire& b = bonfire({20, 0, 0});
  complete(b);
  EXPECT_TRUE(engine::tween::isTweeningTarget(b.fireHealing.get())) << "the glow pulses once built";
  // Unlike the fort, whose fall sets logProgress back to 0, the bonfire keeps its 10 of 10 logs.
  // The ratio is still 1, so it completes again within this call.
  b.life()->setHp(BigNumber());
  EXPECT_EQ(b.buildingState, BuildingState::Built) << "its poured logs still equal the cost";
  EXPECT_TRUE(b.life()->isHpFull());
  EXPECT_EQ(b.logProgress, cost);
  EXPECT_EQ(models(b), 2) << "another copy of its model beside the first";
  // The rebuilt bonfire does not take up the pulse again, and its alpha is back at the rest value
  // instead of wherever the pulse had left it.
  EXPECT_FALSE(engine::tween::isTweeningTarget(b.fireHealing.get()));
  EXPECT_FLOAT_EQ(b.fireHealing->color().a, BuildingBonFire::glowRestAlpha);
}

// ---- Gold mine ----------------------------------------------------------------------------------

TEST_F(CombatBuildingsTest, AMinePaysItsShareOfTheExpectedGoldEverySecondWithAFloatingNumber) {
  const struct {
    float expected;
    float pay;
    const char* why;
  } rows[] = {
      {1000, 1, "0.5 raised to the minimum of 1"},
      {100000, 50, "0.0005 of the expected gold"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.why);
    // Set before the mine is made, because the pay is derived from it.
    player->expectedGoldForStage = BigNumber(r.expected);
    BuildingGoldMine& m = mine({20, 0, 0});
    EXPECT_FLOAT_EQ(m.goldPerSecond().toValueFloat(), r.pay);
    complete(m);
    stepSeconds(0.5f);  // mid-second, so whole seconds hold whole ticks
    const float before = player->currencyGold.toValueFloat();
    // Starts listening only after the half second, so it hears just the two ticks of the measured
    // span.
    Heard<ShowingFloatTextEvent> numbers;
    stepSeconds(2);
    EXPECT_FLOAT_EQ(player->currencyGold.toValueFloat() - before, 2 * r.pay);
    EXPECT_EQ(numbers.count, 2);
    EXPECT_EQ(numbers.last.type, FloatTextType::Gold);
    EXPECT_EQ(numbers.last.value, BigNumber(r.pay).toString());
    EXPECT_EQ(numbers.last.position, m.centerPoint()->position());
    // Otherwise this mine would go on paying during the next row, adding its gold and two more
    // floating numbers to that row's totals.
    engine::destroyImmediate(m.object());
  }
}

TEST_F(CombatBuildingsTest, TwoMinesPayApartNotWhilePausedAndAFallenOneGoesOnPaying) {
  player->expectedGoldForStage = BigNumber(10000);  // 5 a second each
  BuildingGoldMine& a = mine({20, 0, 0});
  BuildingGoldMine& b = mine({-20, 0, 0});
  complete(a);
  complete(b);
  EXPECT_EQ(ledger().getBuildingGoldMineBuiltCount(), 2);
  stepSeconds(0.5f);  // mid-second, so whole seconds hold whole ticks
  const auto gold = [&] { return player->currencyGold.toValueFloat(); };
  float before = gold();
  stepSeconds(1);
  // 0.0005 * 10000 = 5 for each mine, and both pay within the second.
  EXPECT_FLOAT_EQ(gold() - before, 10);
  controller->pause(PauseHolder::Settings);
  before = gold();
  stepSeconds(3);
  EXPECT_FLOAT_EQ(gold(), before) << "paused";
  controller->resume(PauseHolder::Settings);

  // The fall takes away the model and the place in the count but not the state, and the payment
  // depends on the state.
  a.life()->setHp(BigNumber());
  EXPECT_EQ(a.buildingState, BuildingState::Built) << "a fallen mine stays Built";
  EXPECT_EQ(models(a), 0);
  EXPECT_FALSE(positive(a.nodeBuildComsuming));
  EXPECT_EQ(ledger().getBuildingGoldMineBuiltCount(), 1);
  // Removes the other payer, so that the gold measured next can come only from the fallen mine.
  engine::destroyImmediate(b.object());
  before = gold();
  stepSeconds(2);  // its re-arm, 0.3 s after the fall, starts its second afresh: one tick at 1.3 s
  EXPECT_FLOAT_EQ(gold() - before, 5) << "and goes on paying";
}

// ---- Wall ring ----------------------------------------------------------------------------------

class WallRingTest : public CombatBuildingsTest {
 protected:
  // The ring is laid round the home, so a home with its data has to exist before a wall completes.
  void SetUp() override {
    CombatBuildingsTest::SetUp();
    home = &makeRealHome(homeAt);
    home->setData(game::testing::assetOf(BuildingType::Home), false);
  }
  // Looks the segments up afresh on each call, in ring order: entry 0 belongs to
  // segmentPositions[0].
  std::vector<WallBuildingItem*> segments(const BuildingWall& w) const {
    std::vector<WallBuildingItem*> out;
    w.object().getComponentsInChildren<WallBuildingItem>(out);
    return out;
  }
  // Well away from the wall's own position (20, 0), so a ring centred on the building instead of
  // the home would fail the position checks.
  const Vector3 homeAt{30, 30, 0};
  BuildingHome* home = nullptr;
};

TEST_F(WallRingTest, TheRingStandsRoundTheHomeWithItsBarAboveTheHighestSegment) {
  BuildingWall& w = wall({20, 0, 0});
  SceneObject& bar = w.life()->hpBar->object();
  w.setBuildingState(BuildingState::Comsuming);
  // 4 of 10 logs: the ratio is below 1, so no segment may appear yet. The 6 poured next bring it
  // to exactly 1.
  w.build(4);
  EXPECT_TRUE(segments(w).empty()) << "not complete";
  w.build(6);
  ASSERT_EQ(segments(w).size(), 25u);
  EXPECT_FALSE(w.groupConsuming->activeSelf());
  ASSERT_EQ(w.segmentPositions.size(), 25u);
  // The first segment lies at angle 0 on a circle of radius 9.6, at (39.6, 30). The others follow
  // in steps of 360 / 25 = 14.4 degrees.
  EXPECT_NEAR(w.segmentPositions[0].x, homeAt.x + 9.6f, 1e-4);
  EXPECT_NEAR(w.segmentPositions[0].y, homeAt.y, 1e-4);
  EXPECT_NEAR(segments(w)[0]->transform().position().x, homeAt.x + 9.6f, 1e-4);
  // 6 * 14.4 = 86.4 is nearer to 90 degrees than 7 * 14.4 = 100.8, so index 6 is the top: y is
  // about 30 + 9.58, and the bar goes 1.5 above that.
  const Vector3 highest = w.segmentPositions[6];  // 86.4 degrees
  EXPECT_NEAR(bar.transform().position().x, highest.x, 1e-4);
  EXPECT_NEAR(bar.transform().position().y, highest.y + 1.5f, 1e-4);

  w.updateUI(false);  // a cost refresh with the ratio still 1
  EXPECT_EQ(segments(w).size(), 25u) << "no second ring";
  EXPECT_EQ(w.segmentPositions.size(), 25u);
}

TEST_F(WallRingTest, SegmentsShareOnePoolAndTheEmptyingHitTakesTheWholeRing) {
  Hero& hero = spawnHero({.hp = 1000, .blades = 0});
  // A flat recovery of 7 for the hero, paid when something of his is hit; here the hits land on
  // the wall.
  outer(E::Hero, S::Recovery, C::OnHit, {7, 0});
  BuildingWall& w = wall({20, 0, 0});
  complete(w);
  stepFrames(2);  // the segments start
  const std::vector<WallBuildingItem*> ring = segments(w);
  ASSERT_EQ(ring.size(), 25u);
  EXPECT_EQ(ring[3]->damageableModule(), w.damageableModule()) << "the wall's own module";
  EXPECT_EQ(ring[3]->centerPoint()->child(0).object().name(), "Look") << "its look first among its siblings";
  // Brings the hero down to 900. At full life the healing would have no room and could not be
  // measured.
  hit(hero, 100);

  const float full = hpOf(w);
  hitWith(*ring[3], 30);
  // The loss is measured instead of assumed to be 30, as the wall's stats may change what a hit
  // takes off.
  const float oneHit = full - hpOf(w);
  ASSERT_GT(oneHit, 0);
  hitWith(*ring[17], 30);
  EXPECT_FLOAT_EQ(full - hpOf(w), 2 * oneHit) << "two segments, one pool";
  EXPECT_FLOAT_EQ(hero.life()->hp().toValueFloat(), 900 + 2 * 7) << "each survived hit heals the hero";

  // Far more than the pool has left, so this hit empties it. The pointers in ring must not be used
  // from here on, because the segments are gone from the wall.
  hitWith(*ring[9], 1000);
  EXPECT_TRUE(segments(w).empty()) << "all 25 go together";
  EXPECT_EQ(w.buildingState, BuildingState::Comsuming);
  EXPECT_EQ(w.logProgress, 0);
  EXPECT_FLOAT_EQ(hero.life()->hp().toValueFloat(), 900 + 2 * 7) << "no heal for the emptying hit";
  stepSeconds(0.35f);
  EXPECT_TRUE(w.life()->isHpFull()) << "re-armed, ready for the full cost again";
  complete(w);
  EXPECT_EQ(segments(w).size(), 25u);
  EXPECT_EQ(w.segmentPositions.size(), 50u) << "the positions are never cleared";
}

TEST_F(WallRingTest, EveryListedFortRaisesTheWallsMaximumByTheCard) {
  fortCountCard(0.1f, BuildingType::Wall);
  BuildingWall& w = wall({20, 0, 0});
  // Read while no fort is built, so it is the maximum without the card's share.
  const float base = w.life()->maxHp().toValueFloat();
  EXPECT_FLOAT_EQ(w.getDynamicMaxHp(), 0) << "no fort built";
  complete(fort({-20, 0, 0}));
  complete(fort({-20, 10, 0}));
  // Asks for the maximum to be worked out again from the present fort count: 2 * 0.1 = 0.2, hence
  // the base times 1.2.
  w.rebuildLifeStatSet(DamageableStatType::MaxHp);
  EXPECT_FLOAT_EQ(w.getDynamicMaxHp(), 0.2f);
  EXPECT_FLOAT_EQ(w.life()->maxHp().toValueFloat(), base * 1.2f);
}

TEST_F(WallRingTest, TheNearHeroRecoveryRunsOnlyWhileBuilt) {
  // The hero is far from both the wall's site and the ring round the home, so his nearness to a
  // wall can only come from the object placed at his feet below.
  Hero& hero = spawnHero({.blades = 0, .position = {-15, 0, 0}});
  BuffTextFormatter::KeyBuffer key;
  player->levelUpBuff.stack(key.build(E::Building, S::Recovery, BuildingType::Wall, C::NearbyHero), {0, 0.05f});
  place(Texts::wallTag, {-15, 0, 0}, {1, 1});  // something of the wall at the hero
  BuildingWall& w = wall({20, 0, 0});
  // Gives the triggers time to report the contact before isNearWall() is read.
  stepFrames(2);
  ASSERT_TRUE(hero.isNearWall());
  w.setBuildingState(BuildingState::Comsuming);
  w.life()->setHpPercent(0.5f);
  stepSeconds(2);
  EXPECT_FLOAT_EQ(w.life()->hpPercent(), 0.5f) << "in Comsuming";
  w.build(cost);
  // Set again after completion, so the measurement starts from exactly half whatever completion
  // did to the life.
  w.life()->setHpPercent(0.5f);
  stepSeconds(2);
  // Two seconds at 0.05 each add 0.1 to the 0.5. The tolerance leaves room for rounding in the
  // added shares.
  EXPECT_NEAR(w.life()->hpPercent(), 0.6f, 1e-5) << "5 % a battle second";
}

}  // namespace
}  // namespace game::testing
