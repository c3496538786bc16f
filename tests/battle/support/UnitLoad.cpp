/*
 * Builds a heavy, steady battle out of the game's own unit classes. registerUnitLoad comes first:
 * it files assets and templates under the ids and paths by which the battle later looks them up.
 * The UnitLoadBattle constructor then works on the running battle, filling the ledger and making
 * the camera, home, buildings, hero, allies and enemies in that order. The parts meet through
 * shared instances: PersistenceAsset holds assets, engine::Resources the templates,
 * IngameResourceHolder the container that units hang under, and BattleController the stage map and
 * the bots that attack enemies.
 */
#include "battle/support/UnitLoad.h"

#include <memory>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/Projectile.h"
#include "battle/Register.h"
#include "battle/WeaponBigNumber.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/BotFakes.h"
#include "battle/support/HeroFakes.h"
#include "battle/support/LoadBattle.h"
#include "battle/support/MapFixture.h"
#include "battle/support/UnitFakes.h"
#include "battle/support/WeaponFakes.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/BuildingFort.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/BuildingWallModeler.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/EnemyWood.h"
#include "battle/units/FortProjectile.h"
#include "battle/units/Hero.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/Layers.h"
#include "battle/units/Pet.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "battle/units/WallBuildingItem.h"
#include "battle/units/WeaponRangedFort.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/BuildingProgressData.h"
#include "data/HeroProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/EnemyAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/PetAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/StringBuffIncrement.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"
#include "ui/ItemNode.h"

namespace game::testing {

namespace {

// Far more than a long run takes off.
constexpr float endlessHp = 1e9f;
// The asset, the template and the look are all keyed by this id, so the three must change
// together.
constexpr int heroId = 1;
// Enemies are spawned by id, so an id needs its registerEnemy call before addLoadEnemies is given
// it.
constexpr int plainEnemyId = 60;
constexpr int raiderEnemyId = 61;
constexpr int petLevel = 1;
const engine::Vector3 homeAt{0, -3, 0};

using engine::Ref;
using engine::SceneObject;

// A child lands on the Default layer unless told otherwise, so nested parts such as an enemy's
// Scaler and Model each name their layer again.
SceneObject& child(SceneObject& parent, const char* name, int layer = UnitLayers::Default) {
  SceneObject& obj = *SceneObject::create(name, &parent.transform());
  obj.setLayer(layer);
  return obj;
}

// Returns the collider so that a caller can go on to its object, as the fort's projectile template
// does to set the layer.
engine::CircleCollider2D& circle(SceneObject& obj, float radius) {
  auto& c = obj.addComponent<engine::CircleCollider2D>();
  c.setRadius(radius);
  c.setTrigger(true);
  return c;
}

void registerLook(const std::string& path) { registerQuietLook(path); }

// ---- Enemies ------------------------------------------------------------------------------------

template <class T>
void registerEnemy(int id) {
  // T decides the enemy's behaviour; stats and parts are the same for each kind. The asset, the
  // look and the template share the id, which ties them together at spawn time.
  auto asset = std::make_shared<EnemyAsset>();
  asset->setId(id);
  asset->movementStat.movSpeed = StatFloat(load::enemySpeed);
  asset->damageableStat.maxHp = StatBigNumber(BigNumber(endlessHp));
  // Only the attack speed is set here; the attack points keep the stat's default.
  asset->listWeapon.emplace_back().stat.attackSpeed = StatFloat(1);
  PersistenceAsset::instance()->listEnemy.push_back(asset);
  registerLook(ResourceLoader::joinPath({Texts::unitModelFolder, Texts::enemyTag, std::to_string(id)}));
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(id)}),
                                      [](SceneObject& root) {
    root.setTag(std::string(Texts::enemyTag));
    root.setLayer(UnitLayers::EnemyBody);
    T& enemy = root.addComponent<T>();
    root.addComponent<MovementModule>();
    root.addComponent<DamageableModule>();
    root.addComponent<LifeBigNumber>();
    circle(root, load::bodyRadius);
    enemy.setCenterPoint(&child(root, "Center", UnitLayers::EnemyBody).transform());
    SceneObject& scaler = child(root, "Scaler", UnitLayers::EnemyBody);
    child(scaler, "Model", UnitLayers::EnemyBody);
    // A scale set on Scaler reaches the Model below it but not the body circle, which sits on the
    // root.
    enemy.scaler = Ref<engine::Transform>(scaler.transform());
    enemy.effectEnrage = Ref<SceneObject>(child(root, "Enrage"));
    SceneObject& attacker = child(root, "Attacker");
    attacker.addComponent<AttackerModule>().listTargetTag =
        std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::heroTag)});
    child(attacker, "Weapon").addComponent<WeaponBigNumber>();
  });
}

/// Sends enemies that reached the inner ring back to their spawn ring, as the fakes' load does.
class EnemyRespawner final : public engine::Behaviour {
 public:
  // Borrowed, not owned. It must be set before the first update, which reads through it straight
  // away.
  std::vector<Ref<Enemy>>* enemies = nullptr;
  void update() override {
    // Counts entries whose enemy is gone as well, so each enemy keeps its own index, and with it
    // its respawn slot, when others disappear.
    int i = 0;
    for (const Ref<Enemy>& e : *enemies) {
      if (Enemy* enemy = e.get(); enemy && load::reachedBase(enemy->transform().position()))
        enemy->transform().setPosition(load::enemyRespawn(i));
      ++i;
    }
  }
};

// ---- Hero ---------------------------------------------------------------------------------------

std::shared_ptr<HeroAsset> heroAsset() {
  // The list order is blade first, shot second. Both weapons fire three projectiles, but only the
  // shot gets a projectile duration.
  auto asset = std::make_shared<HeroAsset>();
  asset->setId(heroId);
  asset->movementStat.movSpeed = StatFloat(3);
  asset->damageableStat.maxHp = StatBigNumber(BigNumber(endlessHp));
  WeaponStat& blade = asset->listWeapon.emplace_back().stat;
  blade.attackPoint = StatBigNumber(BigNumber(10));
  blade.attackSpeed = StatFloat(1);
  blade.projectileCount = StatInt(3);
  blade.movSpeed = StatFloat(90);
  WeaponStat& shot = asset->listWeapon.emplace_back().stat;
  shot.attackPoint = StatBigNumber(BigNumber(10));
  shot.attackSpeed = StatFloat(2.3f);
  shot.projectileCount = StatInt(3);
  shot.movSpeed = StatFloat(load::projectileSpeed);
  // Three shots 2.3 times a second, each lasting up to 3 s, keep at most about 3 × 2.3 × 3 ≈ 21 of
  // the hero's shots in the air.
  shot.projectileDuration = StatFloat(3);
  return asset;
}

// ---- Buildings ----------------------------------------------------------------------------------

std::shared_ptr<BuildingAsset> buildingAsset(BuildingType type) {
  auto a = std::make_shared<BuildingAsset>();
  a->buildingType = type;
  a->requireLogCount = 10;
  a->damageableStat.maxHp = StatBigNumber(BigNumber(endlessHp));
  // The fort is the only building here made with an attacker, so it alone needs a weapon entry.
  if (type == BuildingType::Fort) {
    WeaponStat& shot = a->listWeapon.emplace_back().stat;
    shot.attackPoint = StatBigNumber(BigNumber(10));
    shot.attackSpeed = StatFloat(2);
    // Twice the speed of the hero's shot but 2 s of flight instead of 3, so a fort's shot covers
    // up to 4 × projectileSpeed against the hero's 3 ×.
    shot.movSpeed = StatFloat(load::projectileSpeed * 2);
    shot.projectileDuration = StatFloat(2);
  }
  return a;
}

// Both sides of the node are bare objects; they exist so that its two references are set.
Ref<ItemNode> node(SceneObject& root) {
  SceneObject& obj = child(root, "Node");
  auto& n = obj.addComponent<ItemNode>();
  n.itemPositive = Ref<SceneObject>(child(obj, "Positive"));
  n.itemNegative = Ref<SceneObject>(child(obj, "Negative"));
  return Ref<ItemNode>(n);
}

/// A slot building of class T, listed on the map, made by extra before it wakes, then built.
template <class T, class Extra>
T& building(BuildingType type, engine::Vector3 position, Extra extra) {
  IngameResourceHolder* holder = IngameResourceHolder::instance();
  Ref<SceneObject> root = SceneObject::create(engine::enumName(type), holder->gameplayContainer.get());
  // Kept inactive while it is put together, so that the components find their children and
  // references in place once setActive(true) wakes them.
  root->setActive(false);
  root->transform().setPosition(position);
  root->addComponent<engine::TriggerBody2D>();
  SceneObject& area = child(*root, "Slot", UnitLayers::BuildingSlot);
  area.setTag(std::string(Texts::buildingSlotTag));
  auto& box = area.addComponent<engine::BoxCollider2D>();
  box.setSize({2, 2});
  box.setTrigger(true);
  SceneObject& lifeObject = child(*root, "Life");
  lifeObject.addComponent<DamageableModule>();
  lifeObject.addComponent<LifeBigNumber>();
  SceneObject& site = child(*root, "Site");
  SceneObject& modelerObject = child(*root, "Modeler");
  // The wall has a modeler class of its own; the other building types share the general one.
  if (type == BuildingType::Wall)
    modelerObject.addComponent<BuildingWallModeler>();
  else
    modelerObject.addComponent<BuildingModeler>();
  T& b = root->addComponent<T>();
  b.buildingType = type;
  b.groupConsuming = Ref<SceneObject>(site);
  extra(b, *root);
  root->setActive(true);
  // Without a stage map the building is still made and built, only not listed.
  if (StageMap* map = BattleController::instance()->stageMap.get()) map->listBuilding.emplace_back(static_cast<BaseBuilding&>(b));
  // The data goes in before b.requireLogCount is read below, and the state becomes Comsuming
  // before build() receives the logs.
  b.setData(buildingAsset(type), false);
  b.setBuildingState(BuildingState::Comsuming);
  // Pays the whole log count in one call, so the building is finished during set-up and not over
  // later frames.
  b.build(b.requireLogCount);
  return b;
}

void fort(engine::Vector3 at) {
  building<BuildingFort>(BuildingType::Fort, at, [](BuildingFort& f, SceneObject& root) {
    f.nodeBuildComsuming = node(root);
    SceneObject& attacker = child(root, "Attacker");
    // Matches the tag that registerEnemy puts on an enemy's root; with another tag here the fort
    // would not aim at the load's enemies.
    attacker.addComponent<AttackerModule>().listTargetTag =
        std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::enemyTag)});
    SceneObject& weapon = child(attacker, "Weapon", UnitLayers::Detector);
    weapon.addComponent<engine::TriggerBody2D>();
    weapon.addComponent<WeaponRangedFort>();
    // Half the reach that loadBots gives the bots.
    circle(weapon, load::rangedReach / 2);
  });
}

void bonfire(engine::Vector3 at) {
  building<BuildingBonFire>(BuildingType::Bonfire, at, [](BuildingBonFire& b, SceneObject& root) {
    b.nodeBuildComsuming = node(root);
    SceneObject& area = child(root, "HealArea", UnitLayers::Area);
    circle(area, 2);
    // Both references lead to the same object: this one to the object with the healing circle, the
    // next to its sprite renderer.
    b.colliderFireHealing = Ref<SceneObject>(area);
    b.fireHealing = Ref<engine::SpriteRenderer>(area.addComponent<engine::SpriteRenderer>());
  });
}

void wallRing(engine::Vector3 at) {
  // The wall needs no extra parts; what sets it apart is the modeler that building() picks by
  // type.
  building<BuildingWall>(BuildingType::Wall, at, [](BuildingWall&, SceneObject&) {});
}

// ---- Bots and pets --------------------------------------------------------------------------------

template <class Barracks, class Bot>
void bot(BuildingType type, engine::Vector3 at) {
  // A bot comes as part of its barracks' model. The model for the current grade is instantiated
  // whole, then the bot is taken out of it and the rest stays in the container.
  Ref<SceneObject> model = engine::instantiate(
      engine::Resources::load<engine::Template>(ResourceLoader::joinPath(BuildingModeler::getModelPath(
          type, std::to_string(BuildingProgressData::getBuildingGrade(type))))),
      IngameResourceHolder::instance()->gameplayContainer.get());
  // Inactive objects are searched too, so a bot that is switched off inside the model is still
  // found.
  Bot* b = model->getComponentInChildren<Bot>(engine::Search::IncludeInactive);
  b->transform().setParent(IngameResourceHolder::instance()->gameplayContainer.get(), true);
  // Set after the change of parent, so the bot ends up at this position wherever the model stood.
  b->transform().setPosition(at);
  b->setData(barracksAssetOf(type));
  // The bot is listed twice: with its barracks class, and below with the controller among the bots
  // that attack enemies.
  Barracks::listBot().emplace_back(*b);
  if (BattleController* controller = BattleController::instance()) controller->listBotAttackEnemy.emplace_back(*b);
}

}  // namespace

void registerUnitLoad() {
  registerBattle();
  // Stage 1's map: the real map holding the load's trees.
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(1)}),
      [](SceneObject& root) {
        auto& map = root.addComponent<StageMap>();
        // The trees are made under the map's root, so they belong to the map's own hierarchy.
        for (int i = 0; i < load::trees; ++i) map.listMapTree.emplace_back(makeTree(load::treePosition(i), &root.transform()));
      });
  addBuildingAssets();
  // The relics whose conditions the units look up on every hit (a missing one logs each time).
  for (int relicId : {14, 16, 22, 36, 37}) {
    auto relic = std::make_shared<RelicAsset>();
    relic->setId(relicId);
    StringBuffIncrement& formation = relic->listBuffFormation.emplace_back();
    formation.hasCondition = true;
    formation.condition.valueFormation.value = 0.5f;
    PersistenceAsset::instance()->listRelic.push_back(relic);
  }
  // The assets and the templates in registerLoadAllyTemplates both take their numbers from
  // loadBots(), which keeps them in step.
  addBarracksAssets(loadBots());
  registerLoadAllyTemplates();
  // Grades 0 to 7 inclusive give eight models a type, 24 in all, so a model is there for whichever
  // of these grades the progress data reports.
  for (BuildingType type : {BuildingType::Fort, BuildingType::Bonfire, BuildingType::Wall})
    for (int grade = 0; grade <= 7; ++grade) registerBuildingModel(type, grade);
  for (int grade = 0; grade <= 7; ++grade)
    engine::Resources::registerTemplate(WeaponRangedFort::projectilePath(grade), [](SceneObject& root) {
      circle(root, load::projectileRadius).object().setLayer(UnitLayers::Projectile);
      root.addComponent<Projectile>();
      root.addComponent<FortProjectile>();
    });
  engine::Resources::registerTemplate(WallBuildingItem::lookPath(), [](SceneObject& root) { root.setName("Look"); });
  registerHeroKit();
  registerHeroTemplate(heroId, [](SceneObject& root) -> Hero& { return root.addComponent<Hero>(); });
  registerLook(ResourceLoader::joinPath({Texts::heroModelFolder, Texts::heroModelKind, std::to_string(heroId)}));
  registerEnemy<Enemy>(plainEnemyId);
  registerEnemy<EnemyWood>(raiderEnemyId);
}

UnitLoadBattle::UnitLoadBattle() {
  PlayerMain& ledger = *PlayerMain::instance();
  fillLoadLedger(ledger);
  Ref<SceneObject> camera = SceneObject::create("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>();
  engine::Transform* gameplay = IngameResourceHolder::instance()->gameplayContainer.get();

  BuildingHome& home = makeRealHome(homeAt);
  home.setData(assetOf(BuildingType::Home), false);
  // The bonfire shares the hero's position, so the hero starts at the centre of its healing
  // circle.
  bonfire(load::heroPosition());
  // Takes every quarter of the bots' ring: with 40 bots, i = 0 to 3 gives slots 0, 10, 20 and 30.
  // The factor 2.5 puts each fort in the same direction from the origin as that bot, but 2.5 times
  // as far out.
  for (int i = 0; i < 4; ++i) fort(load::botPosition(i * load::bots / 4) * 2.5f);
  wallRing(homeAt);

  HeroProgressData::heroUpgradeLevels().setLevel(HeroProgressData::upgradeRanged, 1);  // the ranged weapon is owned
  Ref<Hero> hero = engine::instantiate(ResourceLoader::getHeroTemplate(heroId), gameplay);
  hero->transform().setPosition(load::heroPosition());
  ledger.listHero.push_back(hero);
  // The asset is made here and handed straight to the hero, not filed in PersistenceAsset as the
  // enemies' assets are.
  hero->setData(heroAsset());

  addLoadAllies(ledger);
  enemies = addLoadEnemies({plainEnemyId, raiderEnemyId});
  // The respawner keeps the address of this member, so the UnitLoadBattle must be neither moved
  // nor destroyed while the scene still updates.
  keepLoadEnemies(enemies);
}

BotMake loadBots() {
  BotMake bots;
  bots.hp = endlessHp;
  bots.detectorRadius = 5;
  bots.reach = load::rangedReach;
  // The archers shoot 6 arrows 2.3 times a second: with the hero and the forts about as many in
  // flight as the fakes' 41 shooters keep.
  bots.attackSpeed = 2.3f;
  bots.projectileCount = 6;
  bots.projectileSpeed = load::projectileSpeed;
  // Bounds the arrows in flight: 6 × 2.3 × 3 ≈ 41 for one archer, so about 830 for the 20 archers
  // among 40 bots.
  bots.projectileDuration = 3;
  return bots;
}

void registerLoadAllyTemplates() {
  // Must run before addLoadAllies, whose bot() loads these models by type and grade.
  for (BuildingType type : {BuildingType::BotArcher, BuildingType::BotSoldier, BuildingType::BotUmbrella})
    registerBotTemplates(type, loadBots());
  registerPetTemplate(petLevel, {});
}

void addLoadAllies(PlayerMain& ledger) {
  engine::Transform* gameplay = IngameResourceHolder::instance()->gameplayContainer.get();
  // One asset serves all the pets, so a change to it is a change for the whole group.
  auto petAsset = std::make_shared<PetAsset>();
  petAsset->movementStat.movSpeed = StatFloat(2);
  petAsset->damageableStat.maxHp = StatBigNumber(BigNumber(endlessHp));
  petAsset->listWeapon.emplace_back().stat.attackPoint = StatBigNumber(BigNumber(1));
  for (int i = 0; i < load::pets; ++i) {
    Ref<Pet> pet = engine::instantiate(ResourceLoader::getPetTemplate(petLevel), gameplay);
    pet->transform().setPosition(load::petPosition(i));
    pet->setData(petAsset);
    ledger.listPet.push_back(pet);
  }

  // Half of them archers, a quarter each soldiers and umbrella men.
  for (int i = 0; i < load::bots; ++i) {
    // Going by the remainder mixes the kinds round the ring: bots 0 and 1 are archers, 2 a
    // soldier, 3 an umbrella man, and 4 an archer again.
    switch (i % 4) {
      case 0:
      case 1: bot<BuildingArcher, BotArcher>(BuildingType::BotArcher, load::botPosition(i)); break;
      case 2: bot<BuildingSolider, BotSolider>(BuildingType::BotSoldier, load::botPosition(i)); break;
      default: bot<BuildingZideradev, BotZideradev>(BuildingType::BotUmbrella, load::botPosition(i)); break;
    }
  }
}

std::vector<Ref<Enemy>> addLoadEnemies(const std::vector<int>& enemyIds) {
  BattleController& controller = *BattleController::instance();
  std::vector<Ref<Enemy>> enemies;
  // With two ids, even i takes the first and odd i the second, 150 each of 300. The id list must
  // not be empty, as its size is the divisor.
  for (int i = 0; i < load::enemies; ++i)
    enemies.push_back(controller.spawnEnemy(enemyIds[static_cast<std::size_t>(i) % enemyIds.size()], load::enemyStart(i)));
  return enemies;
}

void keepLoadEnemies(std::vector<Ref<Enemy>>& enemies) {
  // The list is attached in the same statement that adds the component, so it is in place before
  // the first update.
  SceneObject::create("Respawner")->addComponent<EnemyRespawner>().enemies = &enemies;
}

// Searches the scene afresh on each call, so the hero's, the bots' and the forts' shots go into
// one count.
int UnitLoadBattle::projectilesInFlight() { return static_cast<int>(engine::findObjectsOfType<Projectile>().size()); }

}  // namespace game::testing
