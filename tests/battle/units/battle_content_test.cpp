// The shipped battle content: every template descriptor builds what its class needs, a bad
// descriptor or map file names its file and JSON pointer, and the stage-1 map is what its tree
// generator lays out.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/units/BaseBuilding.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/HwMelee.h"
#include "battle/units/HwRanged.h"
#include "battle/units/ItemMap.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/Layers.h"
#include "battle/units/MapTree.h"
#include "battle/units/Register.h"
#include "battle/units/StageMap.h"
#include "battle/units/StageMapContent.h"
#include "battle/units/TemplateDescriptors.h"
#include "battle/units/Texts.h"
#include "battle/units/ZombieHand.h"
#include "core/ResourcePaths.h"
#include "data/StageProgressData.h"
#include "data/config/ContentLoader.h"
#include "data/config/EnemyInRound.h"
#include "data/config/RoundInfo.h"
#include "data/config/StageAsset.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/testing/Fixture.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"

namespace game::testing {
namespace {

using engine::SceneObject;

// Loads the shipped content through the real loaders and checks what comes out. SetUp loads the
// config and registers the templates, after which the tests build templates by path with made and
// hand them to small check functions. A check returns an empty string for a pass and otherwise
// names the first part that failed, so one EXPECT_EQ against "" both judges and explains. The map
// tests compare asset text read by shipped with the generator's output, and the last two tests
// feed spoiled text to registerFile and registerMap and match the start of the fault they return.
class BattleContentTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    engine::testing::Fixture::SetUp();
    // The two calls report in opposite senses: loadContent gives something back when it fails,
    // registerBattleContent gives a true value when it succeeds. A fatal failure here makes gtest
    // skip the test body, so no test runs on half-loaded content.
    ASSERT_FALSE(ContentLoader::loadContent());
    ASSERT_TRUE(registerBattleContent());
  }
  // A file that cannot be read comes back as an empty string, so callers have to rule out empty
  // text before they compare with it.
  static std::string shipped(const std::string& file) {
    return engine::Files::readAllText(engine::Files::combine(engine::Engine::current().config().assetsPath, file)).value_or("");
  }
  /// A copy of the template at path, switched off so that nothing of the battle runs.
  static SceneObject& made(const std::string& path) {
    engine::Ref<SceneObject> holder = SceneObject::create("Holder");
    // The holder has to be off before the copy is made under it; switching it off afterwards would
    // let the copy's components wake first.
    holder->setActive(false);
    engine::Ref<SceneObject> copy = engine::instantiate(engine::Resources::load<engine::Template>(path), &holder->transform());
    EXPECT_TRUE(copy) << path;
    // A failed build has already been recorded by the expectation; returning the empty holder
    // keeps the reference valid, and the caller's check then fails on a missing component instead
    // of crashing.
    return copy ? *copy : *holder;
  }
};

/// A unit: its tag, the three modules, a centre point of its own, the weapons it is given.
template <class Unit>
std::function<std::string(SceneObject&)> unit(std::string_view tag, int weapons) {
  // The tag is captured as a view, not a copy, so its text must outlive the returned function. The
  // Texts constants passed in this file do.
  return [tag, weapons](SceneObject& o) -> std::string {
    auto* u = o.getComponent<Unit>();
    // The null test comes first because the later steps read through u. The steps run from the
    // class inwards, and the first miss decides the text returned.
    if (!u || !o.compareTag(tag)) return "class or tag";
    if (!o.getComponent<MovementModule>() || !o.getComponent<DamageableModule>() || !o.getComponent<LifeBigNumber>())
      return "modules";
    // A centre point equal to the root's own transform counts as missing: the unit must have a
    // separate one.
    if (!u->centerPoint() || u->centerPoint() == &o.transform()) return "centre point";
    if (!u->scaler || u->scaler->childCount() == 0) return "model slot";
    std::vector<WeaponBigNumber*> found;
    // The copy hangs under a switched-off holder, so a search that left out inactive objects would
    // find no weapons at all.
    o.getComponentsInChildren<WeaponBigNumber>(found, engine::Search::IncludeInactive);
    auto* attacker = o.getComponentInChildren<AttackerModule>(engine::Search::IncludeInactive);
    if (!attacker || !attacker->listTargetTag || attacker->listTargetTag->empty()) return "target tags";
    // The count must match exactly, and the text gives the number found: a hero built with one
    // weapon instead of two returns "weapons: 1".
    return static_cast<int>(found.size()) == weapons ? "" : "weapons: " + std::to_string(found.size());
  };
}

// Ties the clip names set on the player to the skeleton it plays: idle, move, attack and die must
// each exist in the skeleton data. A misspelt name would otherwise pass the build and show up when
// the clip is played.
std::string model(SceneObject& o) {
  auto* player = o.getComponent<CharacterSkeletonPlayer>();
  if (!player || !player->mesh || !player->skeletonAnimation) return "player, mesh or skeleton";
  // May be null when the skeleton has no data; the loop below tests for that and reports it as the
  // first clip missing.
  const engine::SkeletonData* data = player->skeletonAnimation->skeleton().data().get();
  for (const std::string* clip : {&player->animIdle.animationName, &player->animMove.animationName,
                                  &player->animAttack.animationName, &player->animDie.animationName})
    if (!data || !data->findAnimation(*clip)) return "clip " + *clip;
  return "";
}

// Looks at the first collider found on the object or below it. The layer is read from the object
// that carries the collider, which may be a child, and a solid collider on the right layer fails
// just like a wrong layer.
std::function<std::string(SceneObject&)> collider(int layer) {
  return [layer](SceneObject& o) -> std::string {
    auto* c = o.getComponentInChildren<engine::Collider2D>(engine::Search::IncludeInactive);
    return c && c->object().layer() == layer && c->isTrigger() ? "" : "collider on layer " + std::to_string(layer);
  };
}

TEST_F(BattleContentTest, EveryShippedTemplateBuildsWhatItsClassNeeds) {
  const struct {
    std::string path;
    std::function<std::string(SceneObject&)> check;
  } rows[] = {
      {"Heroes/1", unit<Hero>(Texts::heroTag, 2)},  // the blade ring and the ranged weapon
      {"Enemies/1", unit<Enemy>(Texts::enemyTag, 1)},
      {"Enemies/1000", unit<Enemy>(Texts::enemyTag, 1)},  // the first boss
      {"Enemies/111", unit<ZombieHand>(Texts::enemyTag, 1)},
      {"Models/Heroes/1", model},
      {"Models/Enemy/1", model},
      {"Models/Enemy/1000", model},
      {"Map/Buildings/Fort/1",
       [](SceneObject& o) { return o.getComponent<BuildingAnimationModel>() ? "" : std::string("animation model"); }},
      {"Map/Tree",
       [](SceneObject& o) {
         // The pointers are tested before the tag and layer, and both of those must sit on the
         // root itself, not on a child.
         auto* tree = o.getComponent<MapTree>();
         return tree && tree->boxCollider2D && tree->spriteTree && tree->rotor && o.compareTag(Texts::treeTag) &&
                        o.layer() == UnitLayers::Tree
                    ? ""
                    : std::string("tree parts");
       }},
      {"Weapons/Hero/Melee/Blade/1", collider(UnitLayers::Blade)},
      {"Projectiles/Hero/Ranged/Bullet/1", collider(UnitLayers::Projectile)},
      {"Map/Flag", collider(UnitLayers::Pickup)},
      {"Map/Treasure", collider(UnitLayers::Pickup)},
      {"Map/Relic", collider(UnitLayers::Pickup)},
      // The weapon pick-up the battle drops: once it wakes, the current blade hangs under its
      // container, not under the root.
      {std::string(ResourcePaths::itemWeapon),
       [](SceneObject& o) -> std::string {
         // The pick-up's own collider is checked first, while the copy is still asleep and nothing
         // has been hung under it.
         if (std::string c = collider(UnitLayers::Pickup)(o); !c.empty()) return c;
         // Leaving the switched-off holder makes the copy active in the scene and so lets it wake.
         // Without this step the container would still lack its blade.
         o.transform().setParent(nullptr);
         auto* weapon = o.getComponent<ItemWeapon>();
         return weapon && weapon->weaponContainer && weapon->weaponContainer.get() != &o.transform() &&
                        weapon->weaponContainer->childCount() == 1
                    ? ""
                    : std::string("blade under the container");
       }},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the path tells
  // which template it was.
  for (const auto& row : rows) EXPECT_EQ(row.check(made(row.path)), "") << row.path;
}

TEST_F(BattleContentTest, ShippedMapCarriesItsSlotsInOrder) {
  SceneObject& map = made("StageMaps/StageMap_001");
  StageMap* stageMap = map.getComponent<StageMap>();
  ASSERT_NE(stageMap, nullptr);
  EXPECT_GE(stageMap->listBuilding.size(), 12u);
  EXPECT_GT(stageMap->listMapTree.size(), 500u) << "a field of trees to cut";
  // Slot order is the order of the file: the home first, then the bonfire, a fort and the wall.
  const BuildingType wanted[] = {BuildingType::Home, BuildingType::Bonfire, BuildingType::Fort, BuildingType::Wall};
  // Compares the leading four slots by index; what follows them is free to change.
  for (std::size_t i = 0; i < std::size(wanted); ++i) EXPECT_EQ(stageMap->listBuilding[i]->buildingType, wanted[i]) << i;
  int walk = 0, base = 0;
  std::vector<engine::Collider2D*> colliders;
  map.getComponentsInChildren<engine::Collider2D>(colliders, engine::Search::IncludeInactive);
  // compareTag yields a bool, which adds 0 or 1, so the two sums count the colliders with each
  // tag. Exactly one of each is expected: both a missing and a doubled area fail.
  for (engine::Collider2D* c : colliders) walk += c->object().compareTag(Texts::walkAreaTag), base += c->object().compareTag(Texts::baseTag);
  EXPECT_EQ(walk, 1);
  EXPECT_EQ(base, 1);
}

TEST_F(BattleContentTest, ShippedMapsAreWhatTheirGeneratorLaysOut) {
  // A stage added to the progress data without a shipped map, or the other way round, already
  // fails on this count.
  ASSERT_EQ(StageMapContent::shippedStages().size(), static_cast<std::size_t>(StageProgressData::totalStageCount()));
  for (int stageId : StageMapContent::shippedStages()) {
    const std::string text = shipped(StageMapContent::fileOf(stageId));
    ASSERT_FALSE(text.empty()) << stageId;
    // The generator gets the shipped text as input and must give back the same text, character for
    // character. A refusal turns into "", which cannot match because empty text was ruled out
    // above.
    EXPECT_EQ(StageMapContent::regenerate(stageId, text).value_or(""), text) << "run game --generate-map " << stageId;
  }
}

TEST_F(BattleContentTest, EveryStageHasItsMapAndEveryEnemyItsRoundsName) {
  // A set, so an enemy that appears in many rounds or stages is built and checked once.
  std::set<int> enemies;
  for (int stageId = 1; stageId <= StageProgressData::totalStageCount(); ++stageId) {
    const std::shared_ptr<const StageAsset> stage = StageProgressData::getStageAsset(stageId);
    ASSERT_TRUE(stage) << "stage " << stageId;
    EXPECT_FALSE(stage->listRound.empty()) << "stage " << stageId;
    for (const RoundInfo& round : stage->listRound) {
      // bossId is read only for a round marked as a boss round; in other rounds its value is
      // ignored here.
      if (round.roundBoss) enemies.insert(round.bossId);
      for (const EnemyInRound& group : round.listEnemyInRound) enemies.insert(group.enemyId);
    }
    char name[32];
    // The number is padded to three digits, so stage 7 gives StageMaps/StageMap_007.
    std::snprintf(name, sizeof name, "StageMaps/StageMap_%03d", stageId);
    SceneObject& map = made(name);
    const StageMap* stageMap = map.getComponent<StageMap>();
    ASSERT_NE(stageMap, nullptr) << name;
    EXPECT_GT(stageMap->listMapTree.size(), 500u) << name;
    EXPECT_EQ(stageMap->listBuilding.size(), made("StageMaps/StageMap_001").getComponent<StageMap>()->listBuilding.size())
        << name << ": stage 1's slots";
  }
  // Runs after the stage loop has gathered the ids. An enemy needs both halves: an asset for its
  // stats and a template that passes the unit check with one weapon.
  for (int id : enemies) {
    EXPECT_TRUE(BattleSession::getEnemyAsset(id)) << "no listEnemy entry for enemy " << id;
    EXPECT_EQ(unit<Enemy>(Texts::enemyTag, 1)(made("Enemies/" + std::to_string(id))), "") << "enemy " << id;
  }
}

TEST_F(BattleContentTest, BadDescriptorNamesFileAndPointer) {
  // Left without its outer braces so that a row can append more keys. The two-descriptor row does
  // so: its second object carries "weapons" twice, and the fault expected is the one from the
  // appended Bow.
  const std::string hero = R"("class": "Hero", "paths": ["X/1"], "tag": "Hero", "colliders": [{"radius": 0.5}],
      "centerPoint": [0, 0], "targetTags": ["Enemy"], "weapons": [{"class": "HwMelee"}])";
  const struct {
    std::string text;
    std::string fault;
  } rows[] = {
      {"{}", "T.json : a list of descriptors is expected"},
      {R"([{"class": "Dragon", "paths": ["X"]}])", "T.json /0/class: unknown class 'Dragon'"},
      {R"([{"class": "Shape"}])", "T.json /0/paths: missing"},
      {R"([{"class": "Shape", "paths": ["X"], "colour": 1}])", "T.json /0/colour: unknown key"},
      {R"([{"class": "Shape", "paths": ["X"], "layer": "Sky"}])", "T.json /0/layer: unknown layer 'Sky'"},
      {R"([{"class": "Shape", "paths": ["X"], "colliders": [{"radius": 0}]}])", "T.json /0/colliders/0: the shape needs"},
      {R"([{"class": "Shape", "paths": ["X"], "look": {"color": "red"}}])", "T.json /0/look/color: a colour"},
      // The second descriptor is the faulty one: its index is named.
      {"[{" + hero + "}, {" + hero + R"(, "weapons": [{"class": "Bow"}]}])", "T.json /1/weapons/0/class: unknown weapon class"},
      {R"([{"class": "Enemy", "paths": ["X"], "tag": "Enemy"}])", "T.json /0/centerPoint: a unit needs its centre point"},
      {R"([{"class": "Model", "paths": ["X"], "skeleton": "anim/none.skel.json"}])", "T.json /0/skeleton: cannot read"},
  };
  for (const auto& row : rows) {
    // Each text stands alone under the same made-up file name, which the fault must repeat in
    // front of the JSON pointer.
    const std::optional<std::string> fault = TemplateDescriptors::registerFile("T.json", row.text);
    ASSERT_TRUE(fault) << row.text;
    // rfind with position 0 can match only at the very start, so this is a prefix test: the rest
    // of the message may be reworded freely.
    EXPECT_EQ(fault->rfind(row.fault, 0), 0u) << *fault;
  }
}

TEST_F(BattleContentTest, BadMapNamesFileAndPointer) {
  const std::string text = shipped(StageMapContent::fileOf(1));
  const struct {
    std::string from, to, fault;
  } rows[] = {
      {R"("type": "Fort")", R"("type": "Castle")", "/slots/2/type: not a building type"},
      {R"("type": "Home")", R"("type": "Fort")", "/slots: the map needs exactly one home"},
      {R"("radius": 30)", R"("radius": -1)", "/generator: radius and spacing must be positive"},
      {R"("numFlag": 4)", R"("numFlag": 1.5)", "/generator/numFlag: a whole number"},
  };
  for (const auto& row : rows) {
    // A fresh copy for each row, so that one fault at a time is present and the pointer expected
    // is unambiguous.
    std::string edited = text;
    const std::size_t at = edited.find(row.from);
    // Guards the table against the shipped map: if the file no longer contains the text to spoil,
    // the row stops here instead of registering an unspoiled map.
    ASSERT_NE(at, std::string::npos) << row.from;
    // Replaces the first match only. For "Fort" that is the third slot, hence /slots/2; turning
    // the home into a fort leaves no home at all, which is a fault of the list and not of one
    // slot.
    edited.replace(at, row.from.size(), row.to);
    const std::optional<std::string> fault = StageMapContent::registerMap(1, edited);
    ASSERT_TRUE(fault) << row.to;
    EXPECT_EQ(fault->rfind("StageMaps/StageMap_001.json " + row.fault, 0), 0u) << *fault;
  }
}

}  // namespace
}  // namespace game::testing
