#include "battle/support/BotFakes.h"

#include <set>
#include <string>
#include <utility>

#include "battle/AttackerModule.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/TargetCollisionDectector2D.h"
#include "battle/WeaponBigNumber.h"
#include "battle/WeaponMeleeBotAttack.h"
#include "battle/WeaponPet.h"
#include "battle/support/UnitFakes.h"
#include "battle/support/WeaponFakes.h"
#include "battle/units/BotArcher.h"
#include "battle/units/BotCarpenter.h"
#include "battle/units/BotSolider.h"
#include "battle/units/BotZideradev.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/Layers.h"
#include "battle/units/Pet.h"
#include "battle/units/Texts.h"
#include "battle/units/WeaponRangeBotArcher.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/BuildingProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"

namespace game::testing {

namespace {

engine::SceneObject& child(engine::SceneObject& parent, const char* name, int layer = UnitLayers::Default) {
  engine::SceneObject& obj = *engine::SceneObject::create(name, &parent.transform());
  obj.setLayer(layer);
  return obj;
}

engine::CircleCollider2D& circle(engine::SceneObject& obj, float radius) {
  auto& collider = obj.addComponent<engine::CircleCollider2D>();
  collider.setRadius(radius);
  collider.setTrigger(true);
  return collider;
}

/// What every unit of this file has: its body trigger on the root, the three modules, the
/// centre, the model slot under the scaler, the attacker with its target tag and the detector.
/// Returns the weapon's object.
template <class Unit>
engine::SceneObject& addUnit(engine::SceneObject& root, std::string_view tag, int layer, float bodyRadius,
                             std::string_view targetTag, float detectorRadius) {
  root.setTag(std::string(tag));
  root.setLayer(layer);
  Unit& unit = root.addComponent<Unit>();
  root.addComponent<MovementModule>();
  root.addComponent<DamageableModule>();
  root.addComponent<LifeBigNumber>();
  circle(root, bodyRadius);
  engine::SceneObject& center = child(root, "Center", layer);
  unit.setCenterPoint(&center.transform());
  engine::SceneObject& scaler = child(root, "Scaler", layer);
  child(scaler, "Model", layer);
  unit.scaler = engine::Ref<engine::Transform>(scaler.transform());
  engine::SceneObject& attacker = child(root, "Attacker", layer);
  attacker.addComponent<AttackerModule>().listTargetTag =
      std::make_shared<TargetTagList>(TargetTagList{std::string(targetTag)});
  if (detectorRadius > 0) {
    engine::SceneObject& detector = child(root, "Detector", UnitLayers::Detector);
    detector.addComponent<TargetCollisionDectector2D>();
    circle(detector, detectorRadius);
  }
  return child(attacker, "Weapon", layer);
}

/// A melee strike's trigger under the weapon, off until the weapon shows it.
engine::SceneObject& addMeleeCollider(engine::SceneObject& weapon, float radius) {
  weapon.addComponent<engine::TriggerBody2D>();
  engine::SceneObject& melee = child(weapon, "MeleeCollider", UnitLayers::Blade);
  circle(melee, radius);
  melee.setActive(false);
  return melee;
}

/// The bot of the type on the model's "Bot" child.
void addBot(engine::SceneObject& model, BuildingType type, const BotMake& make) {
  engine::SceneObject& root = child(model, "Bot");
  switch (type) {
    case BuildingType::BotArcher: {
      engine::SceneObject& weapon =
          addUnit<BotArcher>(root, Texts::botTag, UnitLayers::BotBody, make.bodyRadius, Texts::enemyTag, make.detectorRadius);
      weapon.setLayer(UnitLayers::Detector);
      circle(weapon, make.reach);
      weapon.addComponent<WeaponRangeBotArcher>();
      break;
    }
    case BuildingType::BotSoldier:
    case BuildingType::BotUmbrella: {
      engine::SceneObject& weapon =
          type == BuildingType::BotSoldier
              ? addUnit<BotSolider>(root, Texts::botTag, UnitLayers::BotBody, make.bodyRadius, Texts::enemyTag,
                                    make.detectorRadius)
              : addUnit<BotZideradev>(root, Texts::botTag, UnitLayers::BotBody, make.bodyRadius, Texts::enemyTag,
                                      make.detectorRadius);
      engine::SceneObject& melee = addMeleeCollider(weapon, make.meleeRadius);
      weapon.addComponent<WeaponMeleeBotAttack>().meleeCollider = engine::Ref<engine::SceneObject>(melee);
      break;
    }
    default: {
      engine::SceneObject& weapon =
          addUnit<BotCarpenter>(root, Texts::botTag, UnitLayers::BotBody, make.bodyRadius, Texts::treeTag, 0);
      weapon.addComponent<WeaponBigNumber>();
      break;
    }
  }
}

void registerLook(const std::string& path) { registerQuietLook(path); }

/// The types whose templates are registered in this process state.
engine::StaticSlot<std::set<std::pair<BuildingType, int>>> registered("BotFakes.registered");

}  // namespace

void registerQuietLook(const std::string& path) {
  engine::Resources::registerTemplate(path, [](engine::SceneObject& root) {
    root.addComponent<QuietModelPlayer>();
    root.addComponent<FakeSortingPart>();
  });
}

void addBarracksAssets(const BotMake& make) {
  PersistenceAsset* registry = PersistenceAsset::instance();
  for (BuildingType type :
       {BuildingType::BotArcher, BuildingType::BotSoldier, BuildingType::BotUmbrella, BuildingType::BotCarpenter}) {
    auto asset = std::make_shared<BuildingAsset>();
    asset->buildingType = type;
    asset->displayName = engine::enumName(type);
    asset->requireLogCount = make.cost;
    asset->damageableStat.maxHp = StatBigNumber(BigNumber(make.hp));
    asset->movementStat.movSpeed = StatFloat(make.movSpeed);
    WeaponStatSet& weapon = asset->listWeapon.emplace_back();
    weapon.stat.attackPoint = StatBigNumber(BigNumber(make.attack));
    weapon.stat.attackSpeed = StatFloat(make.attackSpeed);
    weapon.stat.projectileCount = StatInt(make.projectileCount);
    weapon.stat.movSpeed = StatFloat(make.projectileSpeed);
    weapon.stat.projectileDuration = StatFloat(make.projectileDuration);
    registry->listBuildingAsset.push_back(asset);
  }
}

AssetRef<BuildingAsset> barracksAssetOf(BuildingType type) {
  for (const AssetRef<BuildingAsset>& asset : PersistenceAsset::instance()->listBuildingAsset)
    if (asset->buildingType == type) return asset;
  return nullptr;
}

void registerBotTemplates(BuildingType type, const BotMake& make) {
  const int grade = BuildingProgressData::getBuildingGrade(type);
  if (!registered.get().insert({type, grade}).second) return;
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath(BuildingModeler::getModelPath(type, std::to_string(grade))),
      [type, make](engine::SceneObject& model) { addBot(model, type, make); });
  registerLook(ResourceLoader::joinPath({Texts::unitModelFolder, Texts::buildingTag, engine::enumName(type),
                                         std::to_string(BuildingProgressData::getBuildingPreviewId(type))}));
  if (type == BuildingType::BotArcher)
    registerProjectile(WeaponRangeBotArcher::arrowPath(BuildingProgressData::getBuildingGrade(BuildingType::BotArcher)),
                       {.radius = 0.15f, .layer = UnitLayers::Projectile});
}

void addModeler(MapBuilding& slot) {
  engine::SceneObject& modelerObject = child(slot.object(), "Modeler");
  auto& modeler = modelerObject.addComponent<BuildingModeler>();
  modeler.container = engine::Ref<engine::Transform>(modelerObject.transform());
}

BuildingBonFire& makeBonfire(engine::Vector3 position) {
  engine::SceneObject& root = *engine::SceneObject::create("Bonfire");
  root.transform().setPosition(position);
  return root.addComponent<BuildingBonFire>();
}

void registerPetTemplate(int level, const PetMake& make) {
  engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::pets, std::to_string(level)}),
                                      [make](engine::SceneObject& root) {
    engine::SceneObject& weapon =
        addUnit<Pet>(root, Texts::botTag, UnitLayers::BotBody, make.bodyRadius, Texts::enemyTag, make.detectorRadius);
    weapon.addComponent<engine::TriggerBody2D>();
    engine::SceneObject& melee = child(weapon, "MeleeCollider", UnitLayers::Blade);
    circle(melee, make.weaponRadius);
    weapon.addComponent<WeaponPet>().meleeCollider = engine::Ref<engine::SceneObject>(melee);
  });
  registerLook(ResourceLoader::joinPath({Texts::petModelFolder, Texts::petModelKind, std::to_string(level)}));
}

}  // namespace game::testing
