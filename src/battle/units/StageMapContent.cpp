/*
 * Turns a stage's JSON text into a map template, and can redraw the trees and flags in that text.
 * parse fills a MapDesc through readMap, which checks values and throws a Fault naming the bad
 * spot; buildMap makes the scene objects from the description. registerMap keeps the description
 * inside a template factory, so checking happens at registration and building at instantiation;
 * registerShipped does this stage by stage. regenerate builds a temporary map instead, runs its
 * TreeGenerator and writes the resulting positions back into the document.
 */
#include "battle/units/StageMapContent.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>

#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingFort.h"
#include "battle/units/BuildingGoldMine.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/BuildingProgressBar.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingWall.h"
#include "battle/units/BuildingWallModeler.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/Layers.h"
#include "battle/units/MapBuilding.h"
#include "battle/units/MapTree.h"
#include "battle/units/ShapeLook.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "battle/units/TreeGenerator.h"
#include "battle/units/WeaponRangedFort.h"
#include "battle/AttackerModule.h"
#include "ui/ItemNode.h"
#include "core/MouseDownUpListener.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/StageProgressData.h"
#include "data/config/BuildingType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomModule.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"
#include "engine/world/WorldText.h"
#include "ui/ProgressBarNonCanvasSliced.h"

namespace game::StageMapContent {

namespace {

using nlohmann::json;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Each segment of a ring spans 360 / 64 = 5.625 degrees.
constexpr int circleSegments = 64;
constexpr float edgeWidth = 0.08f;
constexpr engine::Color edgeColor{0.85f, 0.9f, 0.85f, 0.7f};
constexpr engine::Color slotEdge{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color lockedFill{0.1f, 0.1f, 0.1f, 0.85f};
constexpr engine::Color hpBack{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Color hpFill{0.3f, 0.85f, 0.3f, 1};
constexpr float hpBarWidth = 2.4f;
constexpr float hpBarHeight = 0.22f;

struct Slot {
  BuildingType type = BuildingType::None;
  Vector2 position{};
  Vector2 size{2, 2};
};

// The checked form of one map text. readMap sets every field or throws, so the defaults here never
// reach a built map; a key left out of the text is a fault, not a default.
struct MapDesc {
  float radius = 30, rangeX = 1.5f, rangeY = 1.5f;
  Vector2 rectTopLeft{}, rectBottomRight{};
  int numFlag = 0, numChest = 0;
  float flagArrangementAngle = 0, chestArrangementAngle = 0;
  int stageId = 1;
  std::string treeTemplate, flagTemplate, chestTemplate, relicTemplate;
  float walkRadius = 29;
  Vector2 baseCenter{}, baseSize{12, 12};
  float healRadius = 2.5f;
  float fortReach = 7;
  std::vector<Slot> slots;
  std::vector<Vector2> trees, flags;
};

// Thrown by the readers below and caught in parse. pointer is the path to the bad value, such as
// /slots/3/size, and is empty for the document itself. It does not derive from std::exception, so
// a handler for that type would not catch it.
struct Fault {
  std::string pointer;
  std::string reason;
};

// The readers below reach named keys through here, so a wrong parent and an absent key are
// reported alike everywhere. The result refers into obj and is valid only while the document lives
// unchanged.
const json& member(const json& obj, const std::string& pointer, const char* key) {
  if (!obj.is_object()) throw Fault{pointer, "an object is expected"};
  if (!obj.contains(key)) throw Fault{pointer + "/" + key, "missing"};
  return obj.at(key);
}

float number(const json& obj, const std::string& pointer, const char* key) {
  const json& v = member(obj, pointer, key);
  if (!v.is_number()) throw Fault{pointer + "/" + key, "a number is expected"};
  return v.get<float>();
}

int whole(const json& obj, const std::string& pointer, const char* key) {
  const json& v = member(obj, pointer, key);
  // The integer check comes first, so get<int> is not reached for a text or a fraction: 2.0 is
  // refused although its value is whole, and 0 is accepted.
  if (!v.is_number_integer() || v.get<int>() < 0) throw Fault{pointer + "/" + key, "a whole number of 0 or more is expected"};
  return v.get<int>();
}

std::string text(const json& obj, const std::string& pointer, const char* key) {
  const json& v = member(obj, pointer, key);
  // An empty text is refused like a wrong type, so template paths and slot types are known to be
  // non-empty afterwards.
  if (!v.is_string() || v.get<std::string>().empty()) throw Fault{pointer + "/" + key, "a text is expected"};
  return v.get<std::string>();
}

Vector2 pairOf(const json& v, const std::string& pointer) {
  // The size is tested before the elements, so v[0] and v[1] exist when they are read. A third
  // number is a fault too, not ignored.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw Fault{pointer, "two numbers are expected"};
  return {v[0].get<float>(), v[1].get<float>()};
}

Vector2 pair(const json& obj, const std::string& pointer, const char* key) {
  return pairOf(member(obj, pointer, key), pointer + "/" + key);
}

// Reads a list at the top level of the document. An empty list is valid and gives no points; a bad
// entry is reported with its index, so the fifth tree is /trees/4.
std::vector<Vector2> points(const json& obj, const char* key) {
  const std::string pointer = std::string("/") + key;
  const json& list = member(obj, "", key);
  if (!list.is_array()) throw Fault{pointer, "a list is expected"};
  std::vector<Vector2> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(pairOf(list[i], pointer + "/" + std::to_string(i)));
  return out;
}

// Stops at the first fault, so one run reports one problem. Ranges are checked only after the
// values they concern have been read with the right type.
MapDesc readMap(const json& doc) {
  if (!doc.is_object()) throw Fault{"", "an object is expected"};
  MapDesc m;
  const json& g = member(doc, "", "generator");
  m.radius = number(g, "/generator", "radius");
  m.rangeX = number(g, "/generator", "rangeX");
  m.rangeY = number(g, "/generator", "rangeY");
  if (m.radius <= 0 || m.rangeX <= 0 || m.rangeY <= 0) throw Fault{"/generator", "radius and spacing must be positive"};
  m.rectTopLeft = pair(g, "/generator", "centerRectTopLeft");
  m.rectBottomRight = pair(g, "/generator", "centerRectBottomRight");
  m.numFlag = whole(g, "/generator", "numFlag");
  m.flagArrangementAngle = number(g, "/generator", "flagArrangementAngle");
  m.numChest = whole(g, "/generator", "numChest");
  m.chestArrangementAngle = number(g, "/generator", "chestArrangementAngle");
  m.stageId = whole(g, "/generator", "stageId");
  m.treeTemplate = text(g, "/generator", "treeTemplate");
  m.flagTemplate = text(g, "/generator", "flagTemplate");
  m.chestTemplate = text(g, "/generator", "chestTemplate");
  m.relicTemplate = text(g, "/generator", "relicTemplate");
  m.walkRadius = number(member(doc, "", "walkArea"), "/walkArea", "radius");
  const json& base = member(doc, "", "baseZone");
  m.baseCenter = pair(base, "/baseZone", "center");
  m.baseSize = pair(base, "/baseZone", "size");
  m.healRadius = number(member(doc, "", "bonfire"), "/bonfire", "healRadius");
  m.fortReach = number(member(doc, "", "fort"), "/fort", "reach");
  if (m.healRadius <= 0 || m.fortReach <= 0) throw Fault{"/fort", "the heal area and the fort's reach must be positive"};
  const json& slots = member(doc, "", "slots");
  if (!slots.is_array()) throw Fault{"/slots", "a list is expected"};
  // Slots keep the order of the text, and buildMap fills listBuilding in the same order. Since the
  // index there is the key of a slot's saved lock, inserting or moving an entry gives the later
  // slots the saved state of others.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string at = "/slots/" + std::to_string(i);
    Slot s;
    const std::string type = text(slots[i], at, "type");
    const std::optional<BuildingType> parsed = engine::enumParse<BuildingType>(type);
    // None, All and Bot are enum names that may parse, but they do not name a building that can
    // stand on a slot, so they are refused along with unknown names.
    if (!parsed || *parsed == BuildingType::None || *parsed == BuildingType::All || *parsed == BuildingType::Bot)
      throw Fault{at + "/type", "not a building type of a slot: '" + type + "'"};
    s.type = *parsed;
    s.position = pair(slots[i], at, "position");
    s.size = pair(slots[i], at, "size");
    if (s.size.x <= 0 || s.size.y <= 0) throw Fault{at + "/size", "the size must be positive"};
    m.slots.push_back(s);
  }
  int homes = 0, bonfires = 0;
  // The comparisons count as 0 or 1. The home is listed among the slots as well, so it takes up a
  // slot index like the others.
  for (const Slot& s : m.slots) homes += s.type == BuildingType::Home, bonfires += s.type == BuildingType::Bonfire;
  if (homes != 1 || bonfires != 1) throw Fault{"/slots", "the map needs exactly one home and one bonfire"};
  m.trees = points(doc, "trees");
  m.flags = points(doc, "flags");
  return m;
}

// ---- Building the map -----------------------------------------------------------------------------

SceneObject& child(SceneObject& parent, const std::string& name, Vector2 at = {}) {
  // The position is local to the parent, so a part moves with its building; z is 0 for each part
  // made here.
  SceneObject& made = *SceneObject::create(name, &parent.transform());
  made.transform().setLocalPosition({at.x, at.y, 0});
  return made;
}

/// A light circle edge of radius on holder.
void addRing(SceneObject& holder, float radius) {
  auto& line = holder.addComponent<engine::LineRenderer>();
  std::vector<Vector3> ring;
  // The loop runs to 64 inclusive and makes 65 points: the last angle is a full turn, which
  // repeats the first point and closes the edge. With radius 2.5, i = 16 gives a quarter turn and
  // the point (0, 2.5).
  for (int i = 0; i <= circleSegments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / circleSegments;
    ring.push_back({radius * std::cos(a), radius * std::sin(a), 0});
  }
  // The points are computed around the holder's own origin; read as world positions they would put
  // the ring around the world's origin instead.
  line.setUseWorldSpace(false);
  line.setPositions(std::move(ring));
  line.setWidths(edgeWidth, edgeWidth);
  line.setColors(edgeColor, edgeColor);
}

// The box is a trigger, so it reports overlaps without pushing bodies away. The home, the slot
// areas and the base zone all get theirs from here.
engine::BoxCollider2D& addBox(SceneObject& holder, Vector2 size) {
  auto& box = holder.addComponent<engine::BoxCollider2D>();
  box.setSize(size);
  box.setTrigger(true);
  return box;
}

// Damage and life sit on a child of the building, not on its root. buildHome uses the returned
// life to attach an hp bar; buildSlot ignores it, so slots start without one.
LifeBigNumber& addLife(SceneObject& root) {
  SceneObject& life = child(root, "Life");
  life.addComponent<DamageableModule>();
  return life.addComponent<LifeBigNumber>();
}

/// A world hp bar above a building: two plain bars, the fill's width showing the share.
void addHpBar(SceneObject& root, LifeBigNumber& life, float y) {
  SceneObject& holder = child(root, "HpBar", {0, y});
  auto& back = child(holder, "Background").addComponent<engine::SpriteRenderer>();
  ShapeLook::setPlain(back, {hpBarWidth, hpBarHeight}, hpBack);
  back.setDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  auto& fill = child(holder, "Fill").addComponent<engine::SpriteRenderer>();
  ShapeLook::setPlain(fill, {hpBarWidth, hpBarHeight}, hpFill);
  fill.setDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  auto& bar = holder.addComponent<ProgressBarNonCanvasSliced>();
  bar.background = engine::Ref<engine::SpriteRenderer>(back);
  bar.fill = engine::Ref<engine::SpriteRenderer>(fill);
  // The same constant sizes the background, the fill and this bar's width; changing it in one
  // place only would make the fill disagree with its background.
  bar.setWidth(hpBarWidth);
  auto& hp = holder.addComponent<HpBar>();
  // The holder is both the object carrying HpBar and the one given to it as the slider's holder.
  hp.sliderHolder = engine::Ref<SceneObject>(holder);
  life.hpBar = engine::Ref<HpBar>(hp);
}

// The only place that maps a type to its class. buildHome and buildSlot downcast the result
// without a check, so Home must give a BuildingHome and the other slot types a class derived from
// MapBuilding. A type without a case of its own becomes a BuildingZideradev.
BaseBuilding& addBuildingClass(SceneObject& root, BuildingType type) {
  switch (type) {
    case BuildingType::Home:
      return root.addComponent<BuildingHome>();
    case BuildingType::Bonfire:
      return root.addComponent<BuildingBonFire>();
    case BuildingType::Fort:
      return root.addComponent<BuildingFort>();
    case BuildingType::Wall:
      return root.addComponent<BuildingWall>();
    case BuildingType::GoldMine:
      return root.addComponent<BuildingGoldMine>();
    case BuildingType::BotCarpenter:
      return root.addComponent<BuildingCarpenter>();
    case BuildingType::BotArcher:
      return root.addComponent<BuildingArcher>();
    case BuildingType::BotSoldier:
      return root.addComponent<BuildingSolider>();
    default:
      return root.addComponent<BuildingZideradev>();
  }
}

/// The model holder every building loads its model under (the wall's keeps its segments).
void addModeler(SceneObject& root, BuildingType type) {
  SceneObject& model = child(root, "Model");
  BuildingModeler& modeler =
      type == BuildingType::Wall ? model.addComponent<BuildingWallModeler>() : model.addComponent<BuildingModeler>();
  modeler.container = engine::Ref<engine::Transform>(model.transform());
}

/// The node shown built or in construction: its positive child while built.
engine::Ref<ItemNode> addNode(SceneObject& root) {
  SceneObject& holder = child(root, "BuildNode");
  auto& node = holder.addComponent<ItemNode>();
  node.itemPositive = engine::Ref<SceneObject>(child(holder, "Built"));
  node.itemNegative = engine::Ref<SceneObject>(child(holder, "Building"));
  return engine::Ref<ItemNode>(node);
}

/// The fort's gun: an attacker aiming at enemies with one ranged weapon and its reach.
void addFortWeapon(SceneObject& root, float reach) {
  SceneObject& attacker = child(root, "Attacker");
  // The weapon's targets are chosen by tag: the list holds the enemy tag alone.
  attacker.addComponent<AttackerModule>().listTargetTag =
      std::make_shared<TargetTagList>(TargetTagList{std::string(Texts::enemyTag)});
  SceneObject& weapon = child(attacker, "Weapon");
  weapon.setLayer(UnitLayers::Detector);
  weapon.addComponent<engine::TriggerBody2D>();
  weapon.addComponent<WeaponRangedFort>();
  auto& circle = weapon.addComponent<engine::CircleCollider2D>();
  circle.setTrigger(true);
  // reach sets both the trigger circle and the ring drawn below, so the edge the player sees is
  // the edge of detection.
  circle.setRadius(reach);
  addRing(weapon, reach);
}

// Unlike a slot, the home carries its box and layer on the root itself and has no tap area,
// construction site or locked cover. For a size of 2 by 2 the hp bar sits at y = 1 + 0.6 = 1.6,
// just above the box.
BaseBuilding& buildHome(SceneObject& root, const Slot& slot) {
  root.setLayer(UnitLayers::Building);
  auto& box = addBox(root, slot.size);
  LifeBigNumber& life = addLife(root);
  addHpBar(root, life, slot.size.y / 2 + 0.6f);
  addModeler(root, BuildingType::Home);
  auto& home = static_cast<BuildingHome&>(addBuildingClass(root, BuildingType::Home));
  home.boxCollider2D = engine::Ref<engine::BoxCollider2D>(box);
  return home;
}

/// A slot: the ground the hero stands on (tagged, on the slot layer, tap to unlock), its texts,
/// the construction site, the locked cover and the model holder.
BaseBuilding& buildSlot(SceneObject& root, const Slot& slot, const MapDesc& map) {
  // The trigger body is on the root, while the box, tag, layer and tap listener are on the Slot
  // child. Code that receives the collider's object therefore gets the child and must go up to the
  // parent for the building.
  root.addComponent<engine::TriggerBody2D>();
  SceneObject& area = child(root, "Slot");
  area.setTag(std::string(Texts::buildingSlotTag));
  area.setLayer(UnitLayers::BuildingSlot);
  addBox(area, slot.size);
  auto& tap = area.addComponent<MouseDownUpListener>();
  addLife(root);
  SceneObject& site = child(root, "Site");
  ShapeLook{slotEdge, slot.size, {}, true, {}}.build(site);
  // Offsets are measured from the slot's centre. With a height of 2, top is 1: the name is at 1.3,
  // above the slot, the log text at 0.6 and the tap label at -0.7, both inside it.
  const float top = slot.size.y / 2;
  engine::WorldText& name = ShapeLook::addLabel(root, "Name", engine::enumName(slot.type), top + 0.3f);
  engine::WorldText& logs = ShapeLook::addLabel(root, "Logs", "", top - 0.4f);
  SceneObject& locked = child(root, "Locked");
  ShapeLook{lockedFill, slot.size, {}, false, {}}.build(locked);
  ShapeLook::addLabel(locked, "LockedLabel", Texts::slotLockedLabel, 0.25f);
  SceneObject& tapMarker = child(root, "TapToUnlock");
  ShapeLook::addLabel(tapMarker, "TapLabel", Texts::slotTapToUnlockLabel, -top + 0.3f);
  // The bar stands just inside the left edge: for a width of 2 its x is -1 + 0.15 = -0.85. As a
  // child of the site it is shown and hidden together with it.
  SceneObject& bar = child(site, "Progress", {-slot.size.x / 2 + 0.15f, 0});
  auto& fill = child(bar, "Fill").addComponent<engine::SpriteRenderer>();
  ShapeLook::setPlain(fill, {0.2f, slot.size.y * 0.9f}, {0.55f, 0.4f, 0.2f, 1});
  auto& progress = bar.addComponent<BuildingProgressBar>();
  progress.fillTranform = engine::Ref<engine::Transform>(fill.object().transform());
  progress.fill = {0, 1};
  addModeler(root, slot.type);
  // Stays empty for all types but the bonfire, so it may be dereferenced only on the bonfire's
  // path.
  engine::Ref<SceneObject> heal;
  if (slot.type == BuildingType::Bonfire) {
    heal = engine::Ref<SceneObject>(child(root, "HealArea"));
    heal->setLayer(UnitLayers::Area);
    auto& circle = heal->addComponent<engine::CircleCollider2D>();
    circle.setTrigger(true);
    circle.setRadius(map.healRadius);
    addRing(*heal, map.healRadius);
  }
  if (slot.type == BuildingType::Fort) addFortWeapon(root, map.fortReach);
  // The building class is added after its child parts have been made; the references to them are
  // filled in below, so they are not yet set while the component is being added.
  auto& building = static_cast<MapBuilding&>(addBuildingClass(root, slot.type));
  // Only these three classes have a node to switch between built and in construction; the casts
  // leave the BuildNode child out for the others.
  if (auto* fort = dynamic_cast<BuildingFort*>(&building)) fort->nodeBuildComsuming = addNode(root);
  if (auto* mine = dynamic_cast<BuildingGoldMine*>(&building)) mine->nodeBuildComsuming = addNode(root);
  if (auto* fire = dynamic_cast<BuildingBonFire*>(&building)) {
    fire->nodeBuildComsuming = addNode(root);
    fire->colliderFireHealing = heal;
    // heal is set here because the Bonfire type leads both to the heal area above and to this
    // class. The glow shares the heal area's object, so switching that object off hides both.
    auto& glow = heal->addComponent<engine::SpriteRenderer>();
    ShapeLook::setPlain(glow, {1.8f, 1.8f}, {1, 0.7f, 0.2f, 0.3f});
    fire->fireHealing = engine::Ref<engine::SpriteRenderer>(glow);
  }
  building.tapListener = engine::Ref<MouseDownUpListener>(tap);
  building.groupConsuming = engine::Ref<SceneObject>(site);
  building.textLogValue = engine::Ref<engine::WorldText>(logs);
  building.textBuildingName = engine::Ref<engine::WorldText>(name);
  building.markerLocked = engine::Ref<SceneObject>(locked);
  building.markerTapToUnlock = engine::Ref<SceneObject>(tapMarker);
  building.buildingProgressBar = engine::Ref<BuildingProgressBar>(progress);
  // The tap marker starts hidden and the locked cover starts shown.
  tapMarker.setActive(false);
  return building;
}

// Runs once per instantiation of the template, on a fresh root, and leaves the description
// unchanged. The generator is only configured here; the trees and flags come from the lists in the
// description, and generate is called by regenerate alone.
void buildMap(SceneObject& root, const MapDesc& map) {
  StageMap& stageMap = root.addComponent<StageMap>();
  TreeGenerator& generator = root.addComponent<TreeGenerator>();
  generator.radius = map.radius;
  generator.rangeX = map.rangeX;
  generator.rangeY = map.rangeY;
  generator.centerRectTopLeft = engine::Ref<engine::Transform>(child(root, "CenterRectTopLeft", map.rectTopLeft).transform());
  generator.centerRectBottomRight =
      engine::Ref<engine::Transform>(child(root, "CenterRectBottomRight", map.rectBottomRight).transform());
  generator.numFlag = map.numFlag;
  generator.flagArrangementAngle = map.flagArrangementAngle;
  generator.numChest = map.numChest;
  generator.chestArrangementAngle = map.chestArrangementAngle;
  generator.stageId = map.stageId;
  // The templates are looked up when a map is built, not when it is registered, so they may be
  // registered after the map but must be there before its first instantiation.
  generator.treeTemplate = engine::Resources::load<engine::Template>(map.treeTemplate);
  generator.flagTemplate = engine::Resources::load<engine::Template>(map.flagTemplate);
  generator.chestTemplate = engine::Resources::load<engine::Template>(map.chestTemplate);
  generator.relicTemplate = engine::Resources::load<engine::Template>(map.relicTemplate);

  SceneObject& walk = child(root, "WalkArea");
  walk.setTag(std::string(Texts::walkAreaTag));
  walk.setLayer(UnitLayers::Area);
  auto& walkCircle = walk.addComponent<engine::CircleCollider2D>();
  walkCircle.setTrigger(true);
  walkCircle.setRadius(map.walkRadius);
  // The ring uses the walk area's own radius, so the drawn border and the trigger circle coincide.
  addRing(walk, map.walkRadius);
  SceneObject& base = child(root, "BaseZone", map.baseCenter);
  base.setTag(std::string(Texts::baseTag));
  base.setLayer(UnitLayers::Area);
  addBox(base, map.baseSize);

  SceneObject& buildings = child(root, "Buildings");
  for (const Slot& slot : map.slots) {
    SceneObject& holder = child(buildings, engine::enumName(slot.type), slot.position);
    BaseBuilding& building = slot.type == BuildingType::Home ? buildHome(holder, slot) : buildSlot(holder, slot, map);
    // Set after the component is added, so code that runs during addComponent cannot rely on it.
    // StageMap::initBuilding reads it later to find the slot's lock and asset.
    building.buildingType = slot.type;
    // One entry per slot, the home included, which keeps list positions equal to positions in the
    // text.
    stageMap.listBuilding.emplace_back(building);
  }

  SceneObject& trees = child(root, "Trees");
  generator.treeContainer = engine::Ref<engine::Transform>(trees.transform());
  for (const Vector2& p : map.trees) {
    engine::Ref<MapTree> tree = engine::instantiate(engine::Resources::loadTemplate<MapTree>(map.treeTemplate),
                                                    &trees.transform(), engine::InstantiateOptions::at({p.x, p.y, 0}));
    // A tree that could not be made is left out, so listMapTree starts without empty references.
    // Flags are only parented under Items; StageMap keeps no list of them.
    if (tree) stageMap.listMapTree.push_back(tree);
  }
  SceneObject& items = child(root, "Items");
  generator.itemContainer = engine::Ref<engine::Transform>(items.transform());
  for (const Vector2& p : map.flags)
    engine::instantiate(generator.flagTemplate, &items.transform(), engine::InstantiateOptions::at({p.x, p.y, 0}));
}

std::optional<MapDesc> parse(int stageId, std::string_view text, std::string& fault) {
  const std::string file = fileOf(stageId);
  // With exceptions turned off, broken text gives a discarded value instead of a throw, which the
  // next check turns into a short message.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    fault = file + ": not JSON";
    return std::nullopt;
  }
  try {
    return readMap(doc);
  } catch (const Fault& f) {
    fault = file + " " + (f.pointer.empty() ? "/" : f.pointer) + ": " + f.reason;
  } catch (const json::exception& e) {
    // Catches what the readers' own checks do not, so a library exception also ends as a fault
    // text rather than leaving parse.
    fault = file + ": " + e.what();
  }
  return std::nullopt;
}

// Keeps x and y and drops z. 1.237 becomes 123.7, then 124, then 1.24. The division is done in
// double because a float 1.24 widened afterwards would be written with a long tail of digits.
json pointList(const std::vector<Vector3>& list) {
  json out = json::array();
  // Two decimals: the grid's own precision, and a file that diffs well.
  for (const Vector3& p : list)
    out.push_back({std::round(static_cast<double>(p.x) * 100) / 100, std::round(static_cast<double>(p.y) * 100) / 100});
  return out;
}

}  // namespace

// Stage ids start at 1, so a count of 3 gives 1, 2, 3 and a count of 0 gives an empty list.
std::vector<int> shippedStages() {
  std::vector<int> ids;
  for (int id = 1; id <= StageProgressData::totalStageCount(); ++id) ids.push_back(id);
  return ids;
}

// The path is relative to the assets root. Without ".json" it is the name registerMap gives the
// template, so both must be built from the same parts.
std::string fileOf(int stageId) {
  return ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(stageId)}) + ".json";
}

// An empty result means success and a text is the fault; on a fault nothing is registered.
std::optional<std::string> registerMap(int stageId, std::string_view text) {
  std::string fault;
  std::optional<MapDesc> map = parse(stageId, text, fault);
  if (!map) return fault;
  // The factory outlives this call, so it shares ownership of the description. Being const, it can
  // serve repeated instantiations without one affecting the next.
  auto shared = std::make_shared<const MapDesc>(std::move(*map));
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(stageId)}),
      [shared](SceneObject& root) { buildMap(root, *shared); });
  return std::nullopt;
}

std::optional<std::string> registerShipped(const std::string& assetsRoot) {
  for (int stageId : shippedStages()) {
    const std::string file = fileOf(stageId);
    const std::optional<std::string> text = engine::Files::readAllText(engine::Files::combine(assetsRoot, file));
    // An unreadable file becomes a fault like a malformed one, so both take the same exit.
    std::optional<std::string> fault = text ? registerMap(stageId, *text) : file + ": cannot be read";
    if (fault) {
      engine::log::error("Stage maps: " + *fault);
      // The first fault ends the run: stages before it stay registered and those after it are not
      // tried.
      return fault;
    }
  }
  return std::nullopt;
}

// Returns the new text and writes no file. Here an empty result means failure, the reverse of
// registerMap, and the fault goes to the log only.
std::optional<std::string> regenerate(int stageId, std::string_view text) {
  std::string fault;
  std::optional<MapDesc> map = parse(stageId, text, fault);
  if (!map) {
    engine::log::error("Stage maps: " + fault);
    return std::nullopt;
  }
  // parse has already accepted this text, so the throwing form cannot fail on it. The whole
  // document is kept beside the MapDesc so that keys readMap does not read survive into the
  // result.
  json doc = json::parse(text);
  // An authoring run of its own: the grid is drawn from a fixed seed per stage, so the file is
  // reproducible and each stage's field is its own.
  if (auto* random = engine::Engine::current().findModule<engine::RandomModule>())
    random->game().reseed(generatorSeed + static_cast<unsigned>(stageId - 1));
  // Cleared before building, or the old trees and flags would be placed too and mixed with the
  // newly generated ones.
  map->trees.clear();
  map->flags.clear();
  // Built switched off: the layout needs the map's parts, not its behaviour.
  engine::Ref<SceneObject> holder = SceneObject::create("StageMapAuthoring");
  // Must precede the building of the map, so that its parts are created under an inactive parent.
  holder->setActive(false);
  engine::Ref<SceneObject> root = SceneObject::create("StageMap", &holder->transform());
  buildMap(*root, *map);
  auto* generator = root->getComponent<TreeGenerator>();
  generator->generate();
  std::vector<Vector3> trees, flags;
  // Positions are copied out by value while the map still stands; they could not be read after
  // destroyImmediate below.
  for (const engine::Ref<MapTree>& tree : root->getComponent<StageMap>()->listMapTree)
    if (tree) trees.push_back(tree->object().transform().position());
  engine::Transform& items = *generator->itemContainer;
  for (int i = 0; i < items.childCount(); ++i) flags.push_back(items.child(i).position());
  engine::destroyImmediate(*holder);
  // Only these two lists are replaced; the generator settings and slots stay as they were read.
  // The document writes its keys in sorted order, whatever order the input had.
  doc["trees"] = pointList(trees);
  doc["flags"] = pointList(flags);
  return doc.dump(1) + "\n";
}

}  // namespace game::StageMapContent
