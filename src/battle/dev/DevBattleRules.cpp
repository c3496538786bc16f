#include "battle/dev/DevBattleRules.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/AttackerModule.h"
#include "battle/BattleController.h"
#include "battle/BattleSceneCore.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Projectile.h"
#include "battle/Register.h"
#include "battle/TargetCollisionDectector2D.h"
#include "battle/Texts.h"
#include "battle/WeaponMelee.h"
#include "battle/WeaponRanged.h"
#include "battle/dev/DevUnits.h"
#include "battle/hud/BattleHud.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/Texts.h"
#include "battle/units/UiHiddenRelic.h"
#include "battle/units/ZombieHand.h"
#include "core/InitScript.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/config/ContentLoader.h"
#include "data/config/EnemyAsset.h"
#include "data/config/StageAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game::dev {

namespace {

// The two tags work as a pair: each side carries one and targets the other, so buildHero and
// buildEnemy pass them to buildUnitParts in opposite order.
constexpr std::string_view heroTag = "Hero";
constexpr std::string_view enemyTag = "Enemy";
// Shared by registerBattleRules, which registers the template, and buildHero, which loads it, so
// both must use this one constant.
constexpr std::string_view projectilePath = "Dev/BattleRules/Projectile";
constexpr float heroRange = 9;
// An enemy halts 1.2 from the hero (reach in DevUnits.cpp), which is inside this 1.5 radius, so
// the hero is still within its detector when it stands and strikes.
constexpr float enemyReach = 1.5f;

engine::CircleCollider2D& addTrigger(engine::SceneObject& object, float radius) {
  auto& collider = object.addComponent<engine::CircleCollider2D>();
  collider.setTrigger(true);
  collider.setRadius(radius);
  return collider;
}

/// A unit's parts as the combatant base finds them: movement, life, a body trigger, an attacker
/// with one weapon object, a target detector. Returns the weapon object.
engine::SceneObject& buildUnitParts(engine::SceneObject& root, std::string_view tag, std::string_view targetTag,
                                    float detectorRadius) {
  root.setTag(std::string(tag));
  root.addComponent<MovementModule>();
  root.addComponent<DamageableModule>();
  root.addComponent<LifeBigNumber>();
  addTrigger(root, 0.5f);
  engine::Ref<engine::SceneObject> attacker = engine::SceneObject::create("Attacker", &root.transform());
  // The target list holds one tag, the other side's, so a unit does not pick its own side.
  attacker->addComponent<AttackerModule>().listTargetTag =
      std::make_shared<TargetTagList>(TargetTagList{std::string(targetTag)});
  engine::Ref<engine::SceneObject> detector = engine::SceneObject::create("Detector", &root.transform());
  detector->addComponent<TargetCollisionDectector2D>();
  addTrigger(*detector, detectorRadius);
  return *engine::SceneObject::create("Weapon", &attacker->transform());
}

// T is the unit class, added before the parts; walker, boss and hand share this body and differ
// only in T. The melee collider hangs under a rotor, so turning the rotor swings it around the
// weapon.
template <class T>
void buildEnemy(engine::SceneObject& root) {
  root.addComponent<T>();
  engine::SceneObject& weapon = buildUnitParts(root, enemyTag, heroTag, enemyReach);
  weapon.addComponent<engine::TriggerBody2D>();
  engine::Ref<engine::SceneObject> rotor = engine::SceneObject::create("Rotor", &weapon.transform());
  engine::Ref<engine::SceneObject> collider = engine::SceneObject::create("MeleeCollider", &rotor->transform());
  // Radius 0.6 at offset 0.8 covers 0.2 to 1.4 along the rotor's x axis, so a hero at the stopping
  // distance of 1.2 lies within the blow.
  addTrigger(*collider, 0.6f).setOffset({0.8f, 0});
  // Starts inactive, so the blow's trigger touches nothing until it is switched on; WeaponMelee
  // gets it by reference below.
  collider->setActive(false);
  auto& melee = weapon.addComponent<WeaponMelee>();
  melee.colliderRotor = engine::Ref<engine::Transform>(rotor->transform());
  melee.meleeCollider = collider;
  addTrigger(weapon, enemyReach);
}

// The weapon's trigger has the same radius as the detector, so what the detector can find is also
// within the weapon's range.
void buildHero(engine::SceneObject& root) {
  root.addComponent<DevHero>();
  engine::SceneObject& weapon = buildUnitParts(root, heroTag, enemyTag, heroRange);
  auto& ranged = weapon.addComponent<WeaponRanged>();
  // Loaded when a hero is built, not when the builder is registered, so the projectile template
  // must be registered by then; registerBattleRules does both.
  ranged.projectilePooling.templateAsset = engine::Resources::load<engine::Template>(projectilePath);
  addTrigger(weapon, heroRange);
}

void buildStageMap(engine::SceneObject& root) {
  root.addComponent<DevStageMap>();
  engine::SceneObject::create("BonFire", &root.transform())->addComponent<BuildingBonFire>();
  engine::Ref<engine::SceneObject> home = engine::SceneObject::create("Home", &root.transform());
  home->transform().setPosition({0, -4, 0});
  home->addComponent<DevHome>();
}

/// Reads one file of the scene's content folder; empty (logged) when it cannot.
std::optional<std::string> readDevFile(std::string_view name) {
  const std::string path = engine::Files::combine(engine::Engine::current().config().assetsPath,
                                                  std::string(Texts::devContentFolder) + "/" + std::string(name));
  std::optional<std::string> text = engine::Files::readAllText(path);
  if (!text) engine::log::error("BattleRules: cannot read " + path);
  return text;
}

/// The scene's stage (as the resource of its id), enemies and hero (added to the process's
/// content), all under ids of their own.
bool installContent() {
  // Works on a copy and publishes it only after every file has been read and parsed, so a failure
  // returns false and leaves the content in use as it was.
  const std::shared_ptr<const ContentSet> current = ContentLoader::content();
  // The walker's id marks an earlier install. Building the scene a second time in one process
  // stops here with true, instead of appending the same enemies and hero again.
  for (const AssetRef<EnemyAsset>& enemy : current->listEnemy)
    if (enemy && enemy->id() == walkerId) return true;
  auto set = std::make_shared<ContentSet>(*current);
  auto stage = std::make_shared<StageAsset>();
  // Takes the parsed enemies and hero on their own, so that only these rows are appended to the
  // copy below.
  ContentSet scratch;
  // All three files are read before the check, so one run logs every file that is missing rather
  // than only the first.
  const std::optional<std::string> stageText = readDevFile("Stage.json");
  const std::optional<std::string> enemyText = readDevFile("listEnemy.json");
  const std::optional<std::string> heroText = readDevFile("listHero.json");
  if (!stageText || !enemyText || !heroText) return false;
  // Each later read runs only while there is no error, so the finding logged is the first one.
  std::optional<ContentFinding> error = ContentLoader::readStage(*stage, "Stage.json", *stageText);
  if (!error) error = ContentLoader::readFile(scratch, "listEnemy", *enemyText);
  if (!error) error = ContentLoader::readFile(scratch, "listHero", *heroText);
  if (error) {
    engine::log::error("BattleRules: " + error->toString());
    return false;
  }
  engine::Resources::add(ResourceLoader::joinPath({ResourcePaths::stageAssets, std::to_string(stageId)}),
                         std::shared_ptr<const StageAsset>(stage));
  // Appending keeps the existing entries in front and at their old indices.
  set->listEnemy.insert(set->listEnemy.end(), scratch.listEnemy.begin(), scratch.listEnemy.end());
  set->listHero.insert(set->listHero.end(), scratch.listHero.begin(), scratch.listHero.end());
  ContentLoader::useContent(set);
  // A registry that already exists holds its own fields, so it is brought in line with the new
  // set. The cast limits the assignment to the RegistryFields part and leaves the rest of the
  // registry alone.
  if (PersistenceAsset* registry = PersistenceAsset::existing()) static_cast<RegistryFields&>(*registry) = *set;
  return true;
}

/// The empty weapon pickup under the pickup's path, the hero's popup model and the buried hand
/// under its enemy id: registered when the scene is built, so they stand in for the real ones only
/// in its run.
void registerSceneStandIns() {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(ZombieHand::enemyID)}), buildEnemy<DevZombieHand>);
  // The hero's model in its resurrection popup, an empty stand-in like the shipped heroes'.
  registerHeroPopupModel(heroId);
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemWeapon),
                                      [](engine::SceneObject& root) { root.addComponent<ItemWeapon>(); });
  // The weapon pick-up shows the first-tier blade: an empty stand-in model.
  engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::heroBladePath, "1"}), [](engine::SceneObject&) {});
}

}  // namespace

void buildBattleRulesScene(engine::Scene&) {
  if (!installContent()) return;
  registerSceneStandIns();
  engine::Ref<engine::SceneObject> camera = engine::SceneObject::create("Main Camera");
  camera->setTag("MainCamera");
  // Set back to z = -10, so the units and the home at z = 0 lie in front of the camera.
  camera->transform().setPosition({0, 0, -10});
  camera->addComponent<engine::Camera>().setOrthographicSize(12);

  engine::Ref<engine::SceneObject> gameplay = engine::SceneObject::create("Gameplay");
  engine::Ref<engine::SceneObject> enemies = engine::SceneObject::create("Enemies");
  IngameResourceHolder& holder = engine::SceneObject::create("IngameResourceHolder")->addComponent<IngameResourceHolder>();
  // Both containers are set before the battle core is added below, so whatever asks the holder
  // from then on finds them.
  holder.gameplayContainer = engine::Ref<engine::Transform>(gameplay->transform());
  holder.enemyContainer = engine::Ref<engine::Transform>(enemies->transform());
  engine::SceneObject::create("UiHiddenRelic")->addComponent<UiHiddenRelic>();
  // The start-up host, as the loading scene makes it: it starts the ad manager the offers ask.
  InitScript::instance();
  CanvasGlobal::instance();

  engine::RectTransform& screen = engine::ui::canvas("BattleScreen");
  BattleController& controller = addBattleCoreObjects(screen).controller;
  // The HUD looks in the scene for a wave bar and a relic row and places them only if they exist,
  // so it is built after the objects above.
  buildBattleHud(screen);
  controller.testMap = true;
  // Stage, hero and walker all have the id 9001. They do not clash, because each kind has its own
  // content list or resource folder.
  controller.mapForTest = stageId;
  controller.testHero = true;
  controller.heroForTest = heroId;
}

void registerBattleRules() {
  engine::Resources::registerTemplate(std::string(projectilePath), [](engine::SceneObject& root) {
    addTrigger(root, 0.2f);
    root.addComponent<Projectile>();
  });
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::heroes, std::to_string(heroId)}), buildHero);
  // Walker and boss get identical parts; only the class differs, and DevBoss answers true to
  // isBoss.
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(walkerId)}),
                                      buildEnemy<DevEnemy>);
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(bossId)}),
                                      buildEnemy<DevBoss>);
  // The map's name comes from the loader's own helper rather than from the bare id, so the key
  // keeps matching if the naming rule changes.
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(stageId)}), buildStageMap);
  engine::SceneManager::registerScene(std::string(Texts::devBattleRulesScene), buildBattleRulesScene);
}

}  // namespace game::dev
