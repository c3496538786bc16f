/*
 * Stands heroes up in a running battle from templates made in code. SetUp registers the kit and
 * adds the camera, stick, walk area and stage. After that, spawnHero registers a template under a
 * fresh id and placeHero instantiates it, lists it with the player and feeds it an asset made from
 * the HeroSpec. The buff helpers write into two tables of the same player. SetUp has to run before
 * outer, because it creates the outer buff table that outer dereferences.
 */
#include "battle/support/HeroFakes.h"

#include "battle/AttackerModule.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/support/MapFixture.h"
#include "battle/units/JoystickMainPlayer.h"
#include "battle/units/Layers.h"
#include "battle/units/Register.h"
#include "data/BuffKey.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/StringBuffIncrement.h"
#include "engine/ui/Animator.h"
#include "engine/world/Camera.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"
#include "engine/world/TriggerBody2D.h"

namespace game::testing {

namespace {
constexpr float bodyRadius = 0.5f;
constexpr float bladeRadius = 0.4f;
constexpr float rangedReach = 6;
}  // namespace

void registerHeroKit() {
  registerBattleUnits();
  // The ring template adds nothing to its root; the blades come from the separate template below.
  engine::Resources::registerTemplate(std::string(Texts::heroBladeRingPath), [](engine::SceneObject&) {});
  // Only the path ending in 1 is registered, for the blade here and for the projectile below, so
  // this kit offers nothing for another suffix.
  engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::heroBladePath, "1"}), [](engine::SceneObject& root) {
    root.setLayer(UnitLayers::Blade);
    auto& circle = root.addComponent<engine::CircleCollider2D>();
    circle.setTrigger(true);
    circle.setRadius(bladeRadius);
  });
  registerProjectile(ResourceLoader::joinPath({Texts::heroProjectilePath, "1"}), {});
}

// The base set-up runs first because the steps below use the inherited player, controller and
// gameplay objects.
void HeroFixture::SetUp() {
  WeaponFixture::SetUp();
  registerHeroKit();

  engine::Ref<engine::SceneObject> camera = engine::SceneObject::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  engine::Ref<engine::SceneObject> stickObject = engine::SceneObject::createUi("Joystick");
  stick = &stickObject->addComponent<engine::Joystick>();
  // The singleton and the stick member refer to the same component, so a test that moves stick
  // moves the one the singleton holds.
  JoystickMainPlayer::instance()->joystick = engine::Ref<engine::Joystick>(*stick);
  // The radius is left at 0, so place builds a trigger box; 40 by 40 at the origin reaches 20
  // units each way.
  walkArea = &place(Texts::walkAreaTag, {}, {40, 40});
  player->outterBuff.emplace();
  // The real stage load over the fake map: the trees' hit points; slots get their assets.
  addBuildingAssets();
  // The qualified name bypasses virtual dispatch, so an override in the fake map does not run. The
  // building assets are added beforehand because this load hands them to the slots.
  controller->stageMap->StageMap::loadStage(*controller->stageAsset);
  // The popups the hero's fall and level-ups open, without an animator: each closes a frame after Close.
  for (std::string_view id : {Texts::resurrectionHeroId, Texts::levelUpUpgradeSkillId})
    PopupTemplate::registerPopup<Popup>(id, [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
}

// Registers two templates under one id: the look, with a recording player in place of a real
// model, and the hero itself. addHero is a plain function pointer, so the lambda given to it
// cannot capture anything; it is copied into the template builder and stays valid after this call
// returns.
void registerHeroTemplate(int id, Hero& (*addHero)(engine::SceneObject&)) {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({Texts::heroModelFolder, Texts::heroModelKind, std::to_string(id)}),
      [](engine::SceneObject& root) {
        root.addComponent<RecordingModelPlayer>();
        root.addComponent<FakeSortingPart>();
      });
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::heroes, std::to_string(id)}),
                                      [addHero](engine::SceneObject& root) {
    root.setTag(std::string(Texts::heroTag));
    root.setLayer(UnitLayers::HeroBody);
    Hero& hero = addHero(root);
    root.addComponent<MovementModule>();
    root.addComponent<DamageableModule>();
    root.addComponent<LifeBigNumber>();
    auto& body = root.addComponent<engine::CircleCollider2D>();
    body.setTrigger(true);
    body.setRadius(bodyRadius);
    engine::Ref<engine::SceneObject> center = engine::SceneObject::create("Center", &root.transform());
    hero.setCenterPoint(&center->transform());
    engine::Ref<engine::SceneObject> scaler = engine::SceneObject::create("Scaler", &root.transform());
    engine::SceneObject::create("Flip", &scaler->transform());
    hero.scaler = engine::Ref<engine::Transform>(scaler->transform());
    engine::Ref<engine::SceneObject> attacker = engine::SceneObject::create("Attacker", &root.transform());
    attacker->addComponent<AttackerModule>().listTargetTag =
        std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::enemyTag), std::string(Texts::treeTag)});
    // Melee is created before Ranged, the same order in which heroAssetOf lists the blade and shot
    // stats. Keep the two orders in step, as melee() and ranged() pick weapons by index.
    engine::Ref<engine::SceneObject> meleeObject = engine::SceneObject::create("Melee", &attacker->transform());
    meleeObject->addComponent<engine::TriggerBody2D>();
    meleeObject->addComponent<HwMelee>();
    engine::Ref<engine::SceneObject> rangedObject = engine::SceneObject::create("Ranged", &attacker->transform());
    rangedObject->addComponent<HwRanged>().reset();
    auto& reach = rangedObject->addComponent<engine::CircleCollider2D>();
    reach.setTrigger(true);
    reach.setRadius(rangedReach);
  });
}

std::shared_ptr<HeroAsset> HeroFixture::heroAssetOf(int id, const HeroSpec& spec) {
  auto asset = std::make_shared<HeroAsset>();
  asset->setId(id);
  asset->movementStat.movSpeed = StatFloat(spec.movSpeed);
  asset->damageableStat.maxHp = StatBigNumber(BigNumber(spec.hp));
  asset->atkBuffPercent = spec.atkBuffPercent;
  asset->hpBuffPercent = spec.hpBuffPercent;
  // The bonus goes into the percent part with a flat value of 0, so an ownBonus of 0.2 is stored
  // as {0, 0.2}.
  asset->buffValueFormation.listValue = {BuffValue(0, spec.ownBonus)};
  WeaponStat& blade = asset->listWeapon.emplace_back().stat;
  blade.attackPoint = StatBigNumber(BigNumber(10));
  blade.attackSpeed = StatFloat(1);
  blade.projectileCount = StatInt(spec.blades);
  blade.movSpeed = StatFloat(spec.swingSpeed);
  blade.size = StatFloat(spec.ringSize);
  // Growing the list can move its first entry and leave the blade reference dangling, so all blade
  // stats are written before this line.
  WeaponStat& shot = asset->listWeapon.emplace_back().stat;
  shot.attackPoint = StatBigNumber(BigNumber(10));
  shot.attackSpeed = StatFloat(spec.rangedAttackSpeed);
  shot.projectileCount = StatInt(1);
  // Speed 30 over a duration of 3 lets a shot cover up to 90 units, more than the width of the
  // walk area.
  shot.movSpeed = StatFloat(30);
  shot.projectileDuration = StatFloat(3);
  return asset;
}

// setData comes last, so the hero already stands at its position and is in the player's list when
// its stats arrive.
Hero& HeroFixture::placeHero(int id, const HeroSpec& spec) {
  engine::Ref<Hero> hero = engine::instantiate(ResourceLoader::getHeroTemplate(id), &gameplay->transform());
  hero->transform().setPosition(spec.position);
  player->listHero.push_back(hero);
  hero->setData(heroAssetOf(id, spec));
  return *hero;
}

void HeroFixture::hit(Hero& hero, float damage) {
  hero.damageableModule()->takeDamage(nullptr, DamageData::make(damage), nullptr);
}

// Expects an HwMelee at the melee index, as registerHeroTemplate builds it; the cast result is
// dereferenced directly.
HwMelee& HeroFixture::melee(const Hero& hero) {
  return *dynamic_cast<HwMelee*>(hero.attackerModule()->weapon(Hero::WEAPON_INDEX_MELEE));
}

HwRanged& HeroFixture::ranged(const Hero& hero) {
  return *dynamic_cast<HwRanged*>(hero.attackerModule()->weapon(Hero::WEAPON_INDEX_RANGED));
}

// The radius alone picks the shape: with {2, 2} and radius 0.5 the result is a circle and the box
// size is ignored. Only the box is made a trigger here.
engine::Collider2D& HeroFixture::place(std::string_view tag, engine::Vector3 position, engine::Vector2 boxSize,
                                       float radius) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(tag), &gameplay->transform());
  obj->setTag(std::string(tag));
  obj->transform().setPosition(position);
  if (radius > 0) {
    auto& circle = obj->addComponent<engine::CircleCollider2D>();
    circle.setRadius(radius);
    return circle;
  }
  auto& box = obj->addComponent<engine::BoxCollider2D>();
  box.setTrigger(true);
  box.setSize(boxSize);
  return box;
}

void HeroFixture::outer(BuffEntity entity, StatType stat, BuffConditionType condition, BuffValue buff) {
  BuffTextFormatter::KeyBuffer key;
  player->outterBuff->stack(condition == BuffConditionType::None ? key.build(entity, stat) : key.build(entity, stat, condition), buff);
}

void HeroFixture::levelUp(BuffEntity entity, StatType stat, BuffConditionType condition, BuffValue buff) {
  BuffTextFormatter::KeyBuffer key;
  player->levelUpBuff.stack(condition == BuffConditionType::None ? key.build(entity, stat) : key.build(entity, stat, condition), buff);
}

// Appends to the shared registry, so a second call with the same id adds another entry and does
// not replace the first. hasCondition is set even for the default type None, which leaves the
// value as the meaningful part.
void HeroFixture::relicCondition(int relicId, float value, BuffConditionType type) {
  auto relic = std::make_shared<RelicAsset>();
  relic->setId(relicId);
  StringBuffIncrement& formation = relic->listBuffFormation.emplace_back();
  formation.hasCondition = true;
  formation.condition.conditionType = type;
  formation.condition.valueFormation.value = value;
  PersistenceAsset::instance()->listRelic.push_back(relic);
}

}  // namespace game::testing
