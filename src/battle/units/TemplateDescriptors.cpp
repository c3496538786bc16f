/*
 * Turns JSON descriptor files into templates that the engine's resource registry can build by
 * path. Each file is handled in two phases: reading converts every array entry into a Descriptor
 * and checks it, throwing a Fault at the first problem, and registering starts only once the whole
 * file has been read. What gets registered is a closure holding the descriptor and the builder
 * picked by its class name; when run, it sets the root's name, tag and layer, then lets the
 * builder add components. The class table links both phases: reading rejects names it lacks, so
 * registering can rely on the lookup.
 */
#include "battle/units/TemplateDescriptors.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "battle/AttackerModule.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Projectile.h"
#include "battle/TargetCollisionDectector2D.h"
#include "battle/WeaponMelee.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyGold.h"
#include "battle/units/EnemyWood.h"
#include "battle/units/FortProjectile.h"
#include "battle/units/Hero.h"
#include "battle/units/HwMelee.h"
#include "battle/units/HwRanged.h"
#include "battle/units/ItemMapPickups.h"
#include "battle/units/ItemMapRelic.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/Layers.h"
#include "battle/units/MapTree.h"
#include "battle/units/ShapeLook.h"
#include "battle/units/SortingRenderer.h"
#include "battle/units/Texts.h"
#include "battle/units/WallBuildingItem.h"
#include "battle/units/ZombieHand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerBody2D.h"

namespace game::TemplateDescriptors {

namespace {

using nlohmann::json;
using engine::SceneObject;
using engine::Vector2;

// ---- Descriptors ----------------------------------------------------------------------------------

struct ColliderDesc {
  /// The child the collider sits on; empty: the root.
  std::string child;
  // Picks which dimension counts: size for a box, radius for a circle. The reader accepts both
  // keys either way but checks only the one in use.
  bool box = false;
  Vector2 size{1, 1};
  float radius = 0.5f;
  Vector2 offset{};
  bool trigger = true;
  // Tag and layer go on the object that holds the collider. With an empty child they replace the
  // root's own, because applyCommon runs before the builder.
  std::string tag;
  std::optional<int> layer;
};

struct WeaponDesc {
  std::string cls;
  /// The detection reach (a trigger circle on the weapon), 0 for none.
  float reach = 0;
  /// A melee strike: the collider ahead of the rotor.
  float strikeRadius = 0.6f;
  // With the defaults the strike circle spans x from 0.8 - 0.6 = 0.2 to 0.8 + 0.6 = 1.4 in the
  // strike object's own space.
  float strikeOffset = 0.8f;
};

// One parsed array entry. It must own all it holds, because the JSON document is gone when
// registerText returns while the registered closures still use the descriptor. An empty name or
// tag and an unset layer mean that the built object's own value is left alone.
struct Descriptor {
  std::vector<std::string> paths;
  std::string cls;
  std::string name;
  std::string tag;
  std::optional<int> layer;
  std::vector<ColliderDesc> colliders;
  std::optional<engine::Vector3> centerPoint;
  std::vector<std::string> targetTags;
  std::vector<WeaponDesc> weapons;
  std::optional<ShapeLook> look;
  std::shared_ptr<const engine::SkeletonData> skeleton;
  FaceDirection face = FaceDirection::Right;
};

/// A fault at a JSON pointer: thrown inside the reader only, answered as one line by registerFile.
struct Fault {
  std::string pointer;
  std::string reason;
};

// A layer added to UnitLayers cannot be named in a descriptor until it is listed here as well.
const std::map<std::string, int, std::less<>>& layerNames() {
  static const std::map<std::string, int, std::less<>> names = {
      {"Default", UnitLayers::Default},         {"HeroBody", UnitLayers::HeroBody}, {"HeroProbe", UnitLayers::HeroProbe},
      {"Blade", UnitLayers::Blade},             {"EnemyBody", UnitLayers::EnemyBody}, {"BotBody", UnitLayers::BotBody},
      {"Projectile", UnitLayers::Projectile},   {"Tree", UnitLayers::Tree},         {"BuildingSlot", UnitLayers::BuildingSlot},
      {"Pickup", UnitLayers::Pickup},           {"Building", UnitLayers::Building}, {"Area", UnitLayers::Area},
      {"Detector", UnitLayers::Detector}};
  return names;
}

/// Reads one JSON object, refusing keys it was not asked for.
class Reader {
 public:
  // Only a reference to the value is kept, so the JSON document must outlive the reader. The
  // object check comes first because the key lookups and done() rely on it.
  Reader(const json& value, std::string pointer) : value_(value), pointer_(std::move(pointer)) {
    if (!value_.is_object()) fail("an object is expected");
  }
  ~Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Always throws, so callers need no return after it. A key takes the pointer one level deeper: a
  // reader at /0 failing on tag reports /0/tag, even when the object has no such key.
  [[noreturn]] void fail(const std::string& reason, std::string_view key = {}) const {
    throw Fault{key.empty() ? pointer_ : pointer_ + "/" + std::string(key), reason};
  }
  std::string at(std::string_view key) const { return pointer_ + "/" + std::string(key); }
  // Marks the key as known, present or not, and done() refuses whatever was not marked. Ask for
  // optional keys unconditionally: one asked for only under some condition is refused as unknown
  // when that condition does not hold.
  bool has(std::string_view key) {
    seen_.insert(std::string(key));
    return value_.contains(std::string(key));
  }
  const json& raw(std::string_view key) {
    if (!has(key)) fail("missing", key);
    return value_.at(std::string(key));
  }
  // The fallback stands in for a missing key only; a present value of the wrong type is a fault,
  // and number() and flag() work the same way. An explicit empty text is returned as it is, so an
  // empty "shape" fails in readCollider while leaving it out gives a circle.
  std::string text(std::string_view key, std::string fallback = {}) {
    if (!has(key)) return fallback;
    const json& v = value_.at(std::string(key));
    if (!v.is_string()) fail("a text is expected", key);
    return v.get<std::string>();
  }
  float number(std::string_view key, float fallback) {
    if (!has(key)) return fallback;
    const json& v = value_.at(std::string(key));
    if (!v.is_number()) fail("a number is expected", key);
    return v.get<float>();
  }
  bool flag(std::string_view key, bool fallback) {
    if (!has(key)) return fallback;
    const json& v = value_.at(std::string(key));
    if (!v.is_boolean()) fail("true or false is expected", key);
    return v.get<bool>();
  }
  Vector2 pair(std::string_view key, Vector2 fallback) {
    if (!has(key)) return fallback;
    return readPair(value_.at(std::string(key)), at(key));
  }
  // Unset means the key was missing and the object's layer stays as it is, whereas an explicit
  // "Default" does set a layer.
  std::optional<int> layer(std::string_view key) {
    if (!has(key)) return std::nullopt;
    const std::string name = text(key);
    auto found = layerNames().find(name);
    if (found == layerNames().end()) fail("unknown layer '" + name + "'", key);
    return found->second;
  }
  /// Every key of the object was read.
  void done() const {
    for (auto it = value_.begin(); it != value_.end(); ++it)
      if (!seen_.count(it.key())) fail("unknown key", it.key());
  }

  // Static, so that readDescriptor can use it for centerPoint with a pointer it builds itself.
  // Whole numbers pass too and become floats.
  static Vector2 readPair(const json& v, const std::string& pointer) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      throw Fault{pointer, "two numbers are expected"};
    return {v[0].get<float>(), v[1].get<float>()};
  }

 private:
  const json& value_;
  std::string pointer_;
  std::set<std::string> seen_;
};

engine::Color readColor(const json& v, const std::string& pointer) {
  if (!v.is_string()) throw Fault{pointer, "a colour \"#RRGGBB\" is expected"};
  const std::optional<engine::Color> color = ShapeLook::parseColor(v.get<std::string>());
  if (!color) throw Fault{pointer, "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected"};
  return *color;
}

ShapeLook readLook(const json& v, const std::string& pointer) {
  Reader r(v, pointer);
  ShapeLook look;
  // Going through raw() makes the colour the one mandatory key of a look; the size falls back to
  // ShapeLook's own default.
  look.color = readColor(r.raw("color"), r.at("color"));
  look.size = r.pair("size", look.size);
  look.label = r.text("label");
  look.outline = r.flag("outline", false);
  look.offset = r.pair("offset", {});
  r.done();
  return look;
}

ColliderDesc readCollider(const json& v, const std::string& pointer) {
  Reader r(v, pointer);
  ColliderDesc c;
  c.child = r.text("child");
  const std::string shape = r.text("shape", "circle");
  if (shape != "circle" && shape != "box") r.fail("\"circle\" or \"box\" is expected", "shape");
  c.box = shape == "box";
  c.size = r.pair("size", c.size);
  c.radius = r.number("radius", c.radius);
  c.offset = r.pair("offset", {});
  c.trigger = r.flag("trigger", true);
  c.tag = r.text("tag");
  c.layer = r.layer("layer");
  r.done();
  // Checked once the defaults are in. A first descriptor whose first collider is {"radius": 0}
  // counts as a circle and fails here with the pointer /0/colliders/0.
  if ((c.box && (c.size.x <= 0 || c.size.y <= 0)) || (!c.box && c.radius <= 0)) r.fail("the shape needs a positive size");
  return c;
}

// Keep this in step with the branches in addWeapons: the last branch there takes whatever name is
// left, so a class added only here would be built as a WeaponMelee.
const std::set<std::string, std::less<>>& weaponClasses() {
  static const std::set<std::string, std::less<>> names = {"HwMelee", "HwRanged", "WeaponMelee"};
  return names;
}

WeaponDesc readWeapon(const json& v, const std::string& pointer) {
  Reader r(v, pointer);
  WeaponDesc w;
  w.cls = r.text("class");
  if (!weaponClasses().count(w.cls)) r.fail("unknown weapon class '" + w.cls + "'", "class");
  w.reach = r.number("reach", 0);
  w.strikeRadius = r.number("strikeRadius", w.strikeRadius);
  w.strikeOffset = r.number("strikeOffset", w.strikeOffset);
  r.done();
  return w;
}

// ---- Building blocks ------------------------------------------------------------------------------

SceneObject& child(SceneObject& parent, const std::string& name) {
  // Makes a new child on every call, even when one of that name exists; holderOf is the variant
  // that reuses.
  return *SceneObject::create(name, &parent.transform());
}

/// The object a collider descriptor names: the root, or a child of that name (made once).
SceneObject& holderOf(SceneObject& root, const std::string& name) {
  if (name.empty()) return root;
  // Only direct children are searched. Two colliders naming the same child share one object, and a
  // tag or layer given by the later one replaces the earlier one's.
  for (int i = 0; i < root.transform().childCount(); ++i)
    if (root.transform().child(i).object().name() == name) return root.transform().child(i).object();
  return child(root, name);
}

engine::Collider2D& addCollider(SceneObject& root, const ColliderDesc& c) {
  SceneObject& holder = holderOf(root, c.child);
  if (!c.tag.empty()) holder.setTag(c.tag);
  if (c.layer) holder.setLayer(*c.layer);
  engine::Collider2D* made = nullptr;
  if (c.box) {
    auto& box = holder.addComponent<engine::BoxCollider2D>();
    box.setSize(c.size);
    made = &box;
  } else {
    auto& circle = holder.addComponent<engine::CircleCollider2D>();
    circle.setRadius(c.radius);
    made = &circle;
  }
  made->setOffset(c.offset);
  made->setTrigger(c.trigger);
  return *made;
}

// The layer belongs to the whole object, so a weapon with a reach moves to the Detector layer. The
// strike circle has an object of its own and can therefore stay on Blade.
engine::CircleCollider2D& addCircle(SceneObject& object, float radius, int layer) {
  object.setLayer(layer);
  auto& circle = object.addComponent<engine::CircleCollider2D>();
  circle.setTrigger(true);
  circle.setRadius(radius);
  return circle;
}

void applyCommon(SceneObject& root, const Descriptor& d) {
  if (!d.name.empty()) root.setName(d.name);
  if (!d.tag.empty()) root.setTag(d.tag);
  if (d.layer) root.setLayer(*d.layer);
}

/// The drawn shape of the template, when it has one; the body's renderer.
engine::SpriteRenderer* addLook(SceneObject& root, const Descriptor& d) {
  return d.look ? &d.look->build(root) : nullptr;
}

/// The weapons under an "Attacker" object with the unit's target tags.
void addWeapons(SceneObject& root, const Descriptor& d) {
  SceneObject& attacker = child(root, "Attacker");
  // Each run of the builder copies the tags into a new list, so attackers built in separate runs
  // do not share one.
  attacker.addComponent<AttackerModule>().listTargetTag = std::make_shared<TargetTagList>(d.targetTags);
  for (const WeaponDesc& w : d.weapons) {
    SceneObject& weapon = child(attacker, w.cls);
    if (w.cls == "HwMelee") {
      weapon.addComponent<engine::TriggerBody2D>();
      weapon.addComponent<HwMelee>();
    } else if (w.cls == "HwRanged") {
      weapon.addComponent<HwRanged>().reset();
    } else {
      weapon.addComponent<engine::TriggerBody2D>();
      SceneObject& rotor = child(weapon, "Rotor");
      SceneObject& strike = child(rotor, "MeleeCollider");
      addCircle(strike, w.strikeRadius, UnitLayers::Blade).setOffset({w.strikeOffset, 0});
      // The strike area starts switched off, and WeaponMelee is handed this object and its rotor
      // below.
      strike.setActive(false);
      auto& melee = weapon.addComponent<WeaponMelee>();
      melee.colliderRotor = engine::Ref<engine::Transform>(rotor.transform());
      melee.meleeCollider = engine::Ref<SceneObject>(strike);
    }
    // A reach of 0 or less adds no circle and leaves the weapon's layer untouched.
    if (w.reach > 0) addCircle(weapon, w.reach, UnitLayers::Detector);
  }
}

/// A combatant's frame: the three modules, its colliders, centre point, the scaler with the
/// model slot, then class-specific parts and the weapons.
void addCombatantFrame(SceneObject& root, Combatant& unit, const Descriptor& d) {
  // The unit component is already on the root here: buildEnemy and buildHero add it first and pass
  // it in, so that its centre point and scaler can be linked below.
  root.addComponent<MovementModule>();
  root.addComponent<DamageableModule>();
  root.addComponent<LifeBigNumber>();
  root.addComponent<engine::TriggerBody2D>();
  for (const ColliderDesc& c : d.colliders) addCollider(root, c);
  SceneObject& center = child(root, "Center");
  if (d.centerPoint) center.transform().setLocalPosition(*d.centerPoint);
  unit.setCenterPoint(&center.transform());
  SceneObject& scaler = child(root, "Scaler");
  child(scaler, "Model");
  unit.scaler = engine::Ref<engine::Transform>(scaler.transform());
}

// One body serves the enemy classes in the table; T has to be a Combatant with an effectEnrage
// member. The enrage object is made inactive and without content.
template <class T>
void buildEnemy(SceneObject& root, const Descriptor& d) {
  T& enemy = root.addComponent<T>();
  addCombatantFrame(root, enemy, d);
  SceneObject& enrage = child(root, "Enrage");
  enrage.setActive(false);
  enemy.effectEnrage = engine::Ref<SceneObject>(enrage);
  addWeapons(root, d);
}

void buildHero(SceneObject& root, const Descriptor& d) {
  Hero& hero = root.addComponent<Hero>();
  addCombatantFrame(root, hero, d);
  addWeapons(root, d);
}

/// A unit model: the plain shape as the mesh, the skeleton (clips and hit marks, nothing drawn)
/// and its animation player.
void buildModel(SceneObject& root, const Descriptor& d) {
  // Null when the descriptor has no look; the player's mesh then stays unset.
  engine::SpriteRenderer* body = addLook(root, d);
  auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
  skeleton.setSkeletonData(d.skeleton);
  auto& player = root.addComponent<CharacterSkeletonPlayer>();
  player.initFaceDirection = d.face;
  player.skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
  if (body) player.mesh = engine::Ref<engine::Renderer>(*body);
  // These four clip names are the ones readDescriptor looks for in the skeleton, so a rename has
  // to be made in both places.
  player.animIdle = {"idle", 1};
  player.animMove = {"move", 1};
  player.animAttack = {"attack", 1};
  player.animDie = {"die", 1};
}

// Links only the idle and attack clips, yet the skeleton must hold move and die as well, because
// readDescriptor asks each skeleton for all four.
void buildBuildingModel(SceneObject& root, const Descriptor& d) {
  addLook(root, d);
  auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
  skeleton.setSkeletonData(d.skeleton);
  auto& model = root.addComponent<BuildingAnimationModel>();
  model.skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton);
  model.animIdle = {"idle", 1};
  model.animAttack = {"attack", 1};
}

/// A segment of the wall ring: the wall-tagged body enemies strike, sharing the wall's life; its
/// look is loaded under its centre point.
void buildWallSegment(SceneObject& root, const Descriptor& d) {
  for (const ColliderDesc& c : d.colliders) addCollider(root, c);
  SceneObject& center = child(root, "Center");
  // Unlike a unit, a segment may leave out its centre point; the child then keeps the position it
  // was created with.
  if (d.centerPoint) center.transform().setLocalPosition(*d.centerPoint);
  root.addComponent<WallBuildingItem>().setCenterPoint(&center.transform());
}

void buildShape(SceneObject& root, const Descriptor& d) {
  for (const ColliderDesc& c : d.colliders) addCollider(root, c);
  addLook(root, d);
}

void buildProjectile(SceneObject& root, const Descriptor& d) {
  buildShape(root, d);
  root.addComponent<Projectile>();
}

// Builds on buildProjectile, so the object carries both a Projectile and a FortProjectile
// component.
void buildFortProjectile(SceneObject& root, const Descriptor& d) {
  buildProjectile(root, d);
  root.addComponent<FortProjectile>();
}

void buildTree(SceneObject& root, const Descriptor& d) {
  engine::BoxCollider2D* box = nullptr;
  // Every collider is added, but only a box on the root is linked to the MapTree, the last one if
  // there are several. With a circle or a box on a child alone, boxCollider2D stays unset.
  for (const ColliderDesc& c : d.colliders)
    if (auto* b = dynamic_cast<engine::BoxCollider2D*>(&addCollider(root, c)); b && c.child.empty()) box = b;
  // The life modules sit on a child here, while a combatant has them on its root.
  SceneObject& life = child(root, "Life");
  life.addComponent<DamageableModule>();
  life.addComponent<LifeBigNumber>();
  SceneObject& center = child(root, "Center");
  if (d.centerPoint) center.transform().setLocalPosition(*d.centerPoint);
  SceneObject& rotor = child(root, "Rotor");
  SceneObject& shadow = child(root, "Shadow");
  auto& shadowSprite = shadow.addComponent<engine::SpriteRenderer>();
  shadowSprite.setColor(engine::Color::clear());
  MapTree& tree = root.addComponent<MapTree>();
  tree.setCenterPoint(&center.transform());
  tree.rotor = engine::Ref<engine::Transform>(rotor.transform());
  tree.shadow = engine::Ref<engine::SpriteRenderer>(shadowSprite);
  if (box) tree.boxCollider2D = engine::Ref<engine::BoxCollider2D>(*box);
  // The look is built under the rotor, so turning the rotor turns the drawn tree while the root's
  // collider and the shadow stay put.
  if (d.look) tree.spriteTree = engine::Ref<engine::SpriteRenderer>(d.look->build(rotor));
  // Both materials are made anew in each run, so a change to one tree's material does not show on
  // trees from other runs.
  tree.normalMat = std::make_shared<engine::Material>();
  tree.fadeMat = std::make_shared<engine::Material>();
}

template <class T>
void buildPickup(SceneObject& root, const Descriptor& d) {
  buildShape(root, d);
  root.addComponent<T>();
}

void buildItemWeapon(SceneObject& root, const Descriptor& d) {
  buildShape(root, d);
  SceneObject& container = child(root, "Weapon");
  root.addComponent<ItemWeapon>().weaponContainer = engine::Ref<engine::Transform>(container.transform());
}

using Builder = void (*)(SceneObject&, const Descriptor&);

// The one list of class names: readDescriptor checks against it, registerText takes the builder
// from it and classNames reports it. A new class needs a row here and, if it cannot do without
// some key, a check in checkNeeds.
const std::map<std::string, Builder, std::less<>>& builders() {
  static const std::map<std::string, Builder, std::less<>> table = {
      {"Hero", buildHero},
      {"Enemy", buildEnemy<Enemy>},
      {"EnemyWood", buildEnemy<EnemyWood>},
      {"EnemyGold", buildEnemy<EnemyGold>},
      {"ZombieHand", buildEnemy<ZombieHand>},
      {"Model", buildModel},
      {"BuildingModel", buildBuildingModel},
      {"Shape", buildShape},
      {"Projectile", buildProjectile},
      {"FortProjectile", buildFortProjectile},
      {"WallSegment", buildWallSegment},
      {"Tree", buildTree},
      {"ItemMapFlag", buildPickup<ItemMapFlag>},
      {"ItemMapTreasure", buildPickup<ItemMapTreasure>},
      {"ItemMapRelic", buildPickup<ItemMapRelic>},
      {"ItemWeapon", buildItemWeapon},
  };
  return table;
}

/// What each class needs of its descriptor, checked at start-up.
void checkNeeds(const Descriptor& d, Reader& r) {
  // rfind with position 0 matches only at the start, so this covers Enemy, EnemyWood and
  // EnemyGold. A new class with that prefix gets the unit checks by itself; any other unit has to
  // be named, as ZombieHand is.
  const bool unit = d.cls == "Hero" || d.cls.rfind("Enemy", 0) == 0 || d.cls == "ZombieHand";
  if (unit) {
    if (d.tag.empty()) r.fail("a unit needs its tag", "tag");
    if (!d.centerPoint) r.fail("a unit needs its centre point", "centerPoint");
    if (d.colliders.empty()) r.fail("a unit needs its body collider", "colliders");
    if (d.weapons.empty()) r.fail("a unit needs its weapons", "weapons");
    if (d.targetTags.empty()) r.fail("a unit needs the tags it aims at", "targetTags");
  }
  if ((d.cls == "Model" || d.cls == "BuildingModel") && !d.skeleton) r.fail("a model needs its skeleton", "skeleton");
  if ((d.cls == "Tree" || d.cls == "WallSegment") && d.tag.empty()) r.fail("it needs its tag", "tag");
  if (d.cls == "WallSegment" && d.colliders.empty()) r.fail("a segment needs its body collider", "colliders");
  // The prefix covers the flag, treasure and relic pick-ups. ItemWeapon does not match it and may
  // come without a collider.
  if (d.cls.rfind("ItemMap", 0) == 0 && d.colliders.empty()) r.fail("a pick-up needs its collider", "colliders");
}

Descriptor readDescriptor(const json& v, const std::string& pointer, const std::string& assetsRoot) {
  Reader r(v, pointer);
  Descriptor d;
  d.cls = r.text("class");
  if (!builders().count(d.cls)) r.fail("unknown class '" + d.cls + "'", "class");
  const json& paths = r.raw("paths");
  // An empty list is refused too, since such a descriptor would register nothing.
  if (!paths.is_array() || paths.empty()) r.fail("a list of template paths is expected", "paths");
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!paths[i].is_string() || paths[i].get<std::string>().empty())
      throw Fault{r.at("paths") + "/" + std::to_string(i), "a template path is expected"};
    d.paths.push_back(paths[i].get<std::string>());
  }
  d.name = r.text("name");
  d.tag = r.text("tag");
  d.layer = r.layer("layer");
  if (r.has("colliders")) {
    const json& list = r.raw("colliders");
    if (!list.is_array()) r.fail("a list is expected", "colliders");
    for (std::size_t i = 0; i < list.size(); ++i)
      d.colliders.push_back(readCollider(list[i], r.at("colliders") + "/" + std::to_string(i)));
  }
  if (r.has("centerPoint")) {
    const Vector2 c = Reader::readPair(r.raw("centerPoint"), r.at("centerPoint"));
    d.centerPoint = engine::Vector3{c.x, c.y, 0};
  }
  if (r.has("targetTags")) {
    const json& list = r.raw("targetTags");
    if (!list.is_array()) r.fail("a list of tags is expected", "targetTags");
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i].is_string()) throw Fault{r.at("targetTags") + "/" + std::to_string(i), "a tag is expected"};
      d.targetTags.push_back(list[i].get<std::string>());
    }
  }
  if (r.has("weapons")) {
    const json& list = r.raw("weapons");
    if (!list.is_array()) r.fail("a list is expected", "weapons");
    for (std::size_t i = 0; i < list.size(); ++i)
      d.weapons.push_back(readWeapon(list[i], r.at("weapons") + "/" + std::to_string(i)));
  }
  if (r.has("look")) d.look = readLook(r.raw("look"), r.at("look"));
  if (r.has("skeleton")) {
    const std::string path = r.text("skeleton");
    // The skeleton is loaded while reading, so a bad path shows at registration and not when a
    // model is first built. The models built from this descriptor then share the data.
    const std::optional<std::string> text = engine::Files::readAllText(engine::Files::combine(assetsRoot, path));
    if (!text) r.fail("cannot read '" + path + "'", "skeleton");
    d.skeleton = engine::SkeletonData::fromJson(*text, path);
    if (!d.skeleton) r.fail("'" + path + "' is not a skeleton", "skeleton");
    for (const char* clip : {"idle", "move", "attack", "die"})
      if (!d.skeleton->findAnimation(clip)) r.fail("'" + path + "' has no clip '" + clip + "'", "skeleton");
  }
  const std::string face = r.text("face", "Right");
  if (face == "Left")
    d.face = FaceDirection::Left;
  else if (face == "Neutral")
    d.face = FaceDirection::Neutral;
  else if (face != "Right")
    r.fail("Left, Right or Neutral is expected", "face");
  // Runs before checkNeeds so that a misspelt key is reported as itself: a unit with "tags"
  // instead of "tag" gives "/0/tags: unknown key" and not a missing tag.
  r.done();
  checkNeeds(d, r);
  return d;
}

std::optional<std::string> registerText(std::string_view fileName, std::string_view text, const std::string& assetsRoot) {
  const std::string file(fileName);
  // With exceptions switched off, text that does not parse comes back as a discarded value, tested
  // on the next line.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return file + ": not JSON";
  if (!doc.is_array()) return file + " : a list of descriptors is expected";
  // Collects the whole file before the first registerTemplate call. Registering inside the reading
  // loop would leave half a file's templates behind when a later entry fails.
  std::vector<Descriptor> read;
  try {
    for (std::size_t i = 0; i < doc.size(); ++i) read.push_back(readDescriptor(doc[i], "/" + std::to_string(i), assetsRoot));
  } catch (const Fault& fault) {
    return file + " " + (fault.pointer.empty() ? "/" : fault.pointer) + ": " + fault.reason;
  } catch (const json::exception& e) {
    return file + ": " + e.what();
  }
  for (Descriptor& d : read) {
    // The closures of all paths share this one descriptor, which lives as long as any of them. The
    // move empties d, so the lines below must read from shared.
    auto shared = std::make_shared<const Descriptor>(std::move(d));
    const Builder builder = builders().at(shared->cls);
    for (const std::string& path : shared->paths)
      engine::Resources::registerTemplate(path, [shared, builder](SceneObject& root) {
        applyCommon(root, *shared);
        builder(root, *shared);
      });
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> shippedFiles() {
  return {"Templates/Units.json", "Templates/Models.json", "Templates/Weapons.json", "Templates/Map.json"};
}

// Needs a current Engine, whose configured assets path is the root for skeleton paths.
// registerShipped is given that root instead.
std::optional<std::string> registerFile(std::string_view fileName, std::string_view text) {
  const std::string root = engine::Engine::current().config().assetsPath;
  return registerText(fileName, text, root);
}

std::optional<std::string> registerShipped(const std::string& assetsRoot) {
  // Stops at the first fault, but files already done stay registered: a fault in
  // Templates/Weapons.json leaves the unit and model templates in place.
  for (const std::string& file : shippedFiles()) {
    const std::optional<std::string> text = engine::Files::readAllText(engine::Files::combine(assetsRoot, file));
    std::optional<std::string> fault = text ? registerText(file, *text, assetsRoot) : file + ": cannot be read";
    if (fault) {
      engine::log::error("Templates: " + *fault);
      return fault;
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> classNames() {
  std::vector<std::string_view> names;
  // The views point at the keys of the static table and so stay valid after the return. They come
  // in the map's sorted order, not in the order of the rows.
  for (const auto& [name, builder] : builders()) names.push_back(name);
  return names;
}

}  // namespace game::TemplateDescriptors
