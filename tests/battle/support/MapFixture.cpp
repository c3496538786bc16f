/*
 * Assembles trees, slots, homes, building models and the hero's body in code, and prepares the
 * content a map test runs on. The makers create the child objects and colliders first, then add
 * the map behaviour and point its Ref fields at those parts. The fixture's setup swaps in an
 * edited copy of the content and lists the building assets, and startMap then starts a battle on
 * it and loads the stage into its map. Building models are registered as templates, so they are
 * built only when something asks for their path.
 */
#include "battle/support/MapFixture.h"

#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/Layers.h"
#include "battle/units/WallBuildingItem.h"
#include "core/ResourceLoader.h"
#include "engine/io/Resources.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "battle/units/Texts.h"
#include "core/MouseDownUpListener.h"
#include "data/BuildingProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/StageAsset.h"
#include "engine/text/EnumNames.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/WorldText.h"

namespace game::testing {

namespace {

engine::SceneObject& child(engine::SceneObject& parent, const char* name) {
  return *engine::SceneObject::create(name, &parent.transform());
}

// Both components share one "Life" child, which trees, slots, homes and plain building objects get
// in the same way.
void addLife(engine::SceneObject& root) {
  engine::SceneObject& life = child(root, "Life");
  life.addComponent<DamageableModule>();
  life.addComponent<LifeBigNumber>();
}

}  // namespace

// Appends to the registry's list without looking for existing entries, so a second call on the
// same registry lists each type twice.
void addBuildingAssets() {
  PersistenceAsset* registry = PersistenceAsset::instance();
  for (BuildingType type : {BuildingType::Fort, BuildingType::GoldMine, BuildingType::Bonfire, BuildingType::Home}) {
    auto asset = std::make_shared<BuildingAsset>();
    asset->buildingType = type;
    asset->displayName = engine::enumName(type);
    asset->requireLogCount = slotCost;
    // Each of the four types gets homeHp, 100 hit points, not just the home.
    asset->damageableStat.maxHp = StatBigNumber(BigNumber(homeHp));
    registry->listBuildingAsset.push_back(asset);
  }
}

// Returns the first entry of that type, or null when none is listed. addBuildingAssets adds no
// Wall, so a wall is found only if the content already had one.
AssetRef<BuildingAsset> assetOf(BuildingType type) {
  for (const AssetRef<BuildingAsset>& asset : PersistenceAsset::instance()->listBuildingAsset)
    if (asset->buildingType == type) return asset;
  return nullptr;
}

MapTree& makeTree(engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = *engine::SceneObject::create("Tree", parent);
  root.transform().setPosition(position);
  root.setTag(std::string(Texts::treeTag));
  root.setLayer(UnitLayers::Tree);
  // A box trigger, where LoadShapes::tree has a circle that is not a trigger.
  auto& collider = root.addComponent<engine::BoxCollider2D>();
  collider.setSize({0.8f, 0.8f});
  collider.setTrigger(true);
  addLife(root);
  engine::SceneObject& rotor = child(root, "Rotor");
  auto& sprite = child(rotor, "Sprite").addComponent<engine::SpriteRenderer>();
  // The shadow hangs from the root and not from the rotor, so turning the rotor moves the sprite
  // and leaves the shadow in place.
  auto& shadow = child(root, "Shadow").addComponent<engine::SpriteRenderer>();
  MapTree& tree = root.addComponent<MapTree>();
  tree.boxCollider2D = engine::Ref<engine::BoxCollider2D>(collider);
  tree.rotor = engine::Ref<engine::Transform>(rotor.transform());
  tree.spriteTree = engine::Ref<engine::SpriteRenderer>(sprite);
  tree.shadow = engine::Ref<engine::SpriteRenderer>(shadow);
  return tree;
}

MapBuilding& makeSlot(BuildingType type, engine::Vector3 position) {
  // The lambda captures nothing, which is what lets it convert to the plain function pointer
  // makeSlotWith takes.
  return makeSlotWith(type, position, [](engine::SceneObject& root) -> MapBuilding& { return root.addComponent<MapBuilding>(); });
}

// Builds everything around the building and leaves the choice of class to add, which must put a
// MapBuilding or a subclass on the root it is given and return it. Being a function pointer, add
// can't carry state from the test.
MapBuilding& makeSlotWith(BuildingType type, engine::Vector3 position, MapBuilding& (*add)(engine::SceneObject&)) {
  engine::SceneObject& root = *engine::SceneObject::create("Slot" + engine::enumName(type));
  root.transform().setPosition(position);
  // The trigger body sits on the root, while the collider and the tap listener sit together on the
  // "Slot" child.
  root.addComponent<engine::TriggerBody2D>();
  engine::SceneObject& area = child(root, "Slot");
  area.setTag(std::string(Texts::buildingSlotTag));
  area.setLayer(UnitLayers::BuildingSlot);
  auto& collider = area.addComponent<engine::BoxCollider2D>();
  collider.setSize({2, 2});
  collider.setTrigger(true);
  auto& tap = area.addComponent<MouseDownUpListener>();
  addLife(root);
  engine::SceneObject& site = child(root, "Site");
  auto& logText = child(root, "Logs").addComponent<engine::WorldText>();
  auto& nameText = child(root, "Name").addComponent<engine::WorldText>();
  engine::SceneObject& locked = child(root, "Locked");
  engine::SceneObject& tapMarker = child(root, "TapToUnlock");
  // Called once the children exist, but before the fields below are filled in: code that runs
  // inside add still sees them unset.
  MapBuilding& slot = add(root);
  slot.buildingType = type;
  slot.tapListener = engine::Ref<MouseDownUpListener>(tap);
  slot.groupConsuming = engine::Ref<engine::SceneObject>(site);
  slot.textLogValue = engine::Ref<engine::WorldText>(logText);
  slot.textBuildingName = engine::Ref<engine::WorldText>(nameText);
  slot.markerLocked = engine::Ref<engine::SceneObject>(locked);
  slot.markerTapToUnlock = engine::Ref<engine::SceneObject>(tapMarker);
  return slot;
}

// Here the collider and layer are on the root itself, not on a child as in a slot, and no tag is
// set.
BuildingHome& makeRealHome(engine::Vector3 position) {
  engine::SceneObject& root = *engine::SceneObject::create("Home");
  root.transform().setPosition(position);
  auto& collider = root.addComponent<engine::BoxCollider2D>();
  collider.setSize({2, 2});
  collider.setTrigger(true);
  root.setLayer(UnitLayers::Building);
  addLife(root);
  BuildingHome& home = root.addComponent<BuildingHome>();
  home.buildingType = BuildingType::Home;
  home.boxCollider2D = engine::Ref<engine::BoxCollider2D>(collider);
  return home;
}

// Has no collider, tag, layer or building component; a test adds what it needs.
engine::SceneObject& makeBuildingObject(const char* name) {
  engine::SceneObject& root = *engine::SceneObject::create(name);
  addLife(root);
  return root;
}

// The grade only goes into the path, so each grade a test reaches needs its own call, though the
// models come out alike. The callback holds type by value because it runs after this function has
// returned.
void registerBuildingModel(BuildingType type, int grade) {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath(BuildingModeler::getModelPath(type, std::to_string(grade))), [type](engine::SceneObject& root) {
        auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
        skeleton.setSkeletonData(engine::SkeletonData::fromJson(
            R"({"animations": {"idle": {"duration": 1}, "attack": {"duration": 10}}})", "building"));
        auto& model = root.addComponent<BuildingAnimationModel>();
        model.skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
        // The clip names here must match the animation names in the JSON above.
        model.animIdle = {"idle", 1};
        model.animAttack = {"attack", 1};
        // Other types are complete at this point; only walls get the tag, collider and center
        // point below.
        if (type != BuildingType::Wall) return;
        // A segment: the wall-tagged body enemies strike and the hero stands by.
        root.setTag(std::string(Texts::wallTag));
        root.setLayer(UnitLayers::Building);
        auto& box = root.addComponent<engine::BoxCollider2D>();
        box.setSize({1, 1});
        box.setTrigger(true);
        engine::SceneObject& center = child(root, "Center");
        child(center, "Part");
        root.addComponent<WallBuildingItem>().setCenterPoint(&center.transform());
      });
}

engine::SceneObject& makeHeroBody(engine::Vector3 position) {
  engine::SceneObject& body = *engine::SceneObject::create("HeroBody");
  body.transform().setPosition(position);
  body.setTag(std::string(Texts::heroTag));
  body.setLayer(UnitLayers::HeroBody);
  auto& collider = body.addComponent<engine::CircleCollider2D>();
  collider.setRadius(0.3f);
  collider.setTrigger(true);
  return body;
}

void MapFixture::SetUp() {
  BattleFixture::SetUp();
  // Stage 1 hides relics 1 and 2.
  auto set = std::make_shared<ContentSet>(*ContentLoader::content());
  // Copying the set copies only its pointers to the stages, so the stage is cloned too before its
  // relics change. Otherwise the edit would reach the stage object that the previous content still
  // holds.
  auto stage = std::make_shared<StageAsset>(*set->stages[1]);
  stage->listRelicId = {1, 2};
  set->stages[1] = stage;
  ContentLoader::useContent(set);
  // A registry that already exists is brought in line with the new set; the cast limits the
  // assignment to the RegistryFields part. addBuildingAssets appends to the registry, so it has to
  // come after this overwrite.
  if (PersistenceAsset* registry = PersistenceAsset::existing()) static_cast<RegistryFields&>(*registry) = *set;
  addBuildingAssets();
  // The result is dropped: the call is made for its effect alone, once the building assets are
  // listed.
  BuildingProgressData::getUnlockedBuildingTypeRandomizer();
}

StageMap& MapFixture::startMap() {
  BattleController& controller = startBattle();
  StageMap& map = *controller.stageMap;
  // The qualified name turns off virtual dispatch, so StageMap's own loadStage runs even when the
  // map object overrides it. A plain call would run the override.
  map.StageMap::loadStage(*controller.stageAsset);
  // Goes 0.05 s past the battle's 1 s start wait, so the clock is running when the map is
  // returned.
  stepSeconds(1.05f);
  return map;
}

}  // namespace game::testing
