/*
 * Checks which path string the resource loader builds for a call, and what the caller gets back
 * when nothing suitable lies there. The first test is table-driven: it registers a resource under
 * a row's path, runs the row's loader and compares the path of what came back. The popup and
 * joining checks register nothing, since those functions return plain strings. The last test loads
 * twice to compare object identity, then provokes misses. The pathOf overloads turn the different
 * handle types into comparable text.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/testing/Fixture.h"
#include "engine/text/EnumNames.h"

namespace {
// Stand-ins for the game's template components, data records and enumerations.
struct Unit : engine::Behaviour {};
// No template here carries this component, so asking for it shows a failed component match. As the
// second type argument of getTemplateEffectBehaviour it leaves the path alone, which is named
// after the first: Effects/Unit.
struct Other : engine::Behaviour {};
// The type's own name ends up in the path that getPathPopup builds, so renaming it changes the
// expected text.
struct PopupShop : engine::Behaviour {};
// Carries the path it was registered under, so a loaded record can tell which entry it came from.
struct Record {
  std::string path;
};
enum class Reward { None, Gold, Diamond };
enum class Tile { Empty, Chest };
enum class Building { None, Archer };
}  // namespace

// These names become path segments: Reward::Gold is looked up under Items/Resources/Gold. An
// enumerator added above belongs in its list here too.
ENGINE_ENUM_NAMES(Reward, None, Gold, Diamond);
ENGINE_ENUM_NAMES(Tile, Empty, Chest);
ENGINE_ENUM_NAMES(Building, None, Archer);

namespace {
using namespace game;
namespace RL = game::ResourceLoader;
using engine::Asset;
using engine::LogLevel;
using engine::Template;
using engine::TemplateOf;
namespace Resources = engine::Resources;

using ResourcePathsTest = engine::testing::Fixture;

// The text for an empty handle equals no path in the table, so a miss shows up as a readable
// mismatch instead of a null dereference.
std::string pathOf(const TemplateOf<Unit>& t) { return t ? t->path() : "<none>"; }
std::string pathOf(const Asset<Template>& t) { return t ? t->path() : "<none>"; }
std::string pathOf(const Asset<Record>& r) { return r ? r->path : "<none>"; }

// Selects what gets registered for a row. A typed template load also needs the component on the
// root, so UnitTemplate adds a Unit where PlainTemplate leaves the root bare.
enum class Kind { UnitTemplate, PlainTemplate, Record };

// The path serves twice, as the key to register under and as the expected result.
struct PathCase {
  Kind kind;
  std::string path;
  // Deferred, because the table is built before any of its resources are registered.
  std::function<std::string()> load;
};

TEST_F(ResourcePathsTest, EveryKindLoadsFromItsPath) {
  // The lambdas below capture these two vectors by reference, so they must stay alive until the
  // last loop has run.
  const std::vector<std::string> projectileParts{"Projectiles/", "Arrows", "Fire"};
  const std::vector<std::string> customParts{"Custom", "Thing"};
  const PathCase cases[] = {
      {Kind::UnitTemplate, "Heroes/3", [] { return pathOf(RL::getHeroTemplate<Unit>(3)); }},
      {Kind::UnitTemplate, "Pets/12", [] { return pathOf(RL::getPetTemplate<Unit>(12)); }},
      {Kind::UnitTemplate, "Enemies/-4", [] { return pathOf(RL::getTemplateEnemy<Unit>(-4)); }},
      {Kind::UnitTemplate, "Previews/Enemies/5", [] { return pathOf(RL::getEnemyPreview<Unit>(5)); }},
      {Kind::UnitTemplate, "Previews/Heroes/2", [] { return pathOf(RL::getHeroSkeletonPreview<Unit>(2)); }},
      {Kind::PlainTemplate, "Previews/HeroCanvases/2/7", [] { return pathOf(RL::getTemplateHeroPreviewCanvas(2, 7)); }},
      {Kind::Record, "config/Stages/8", [] { return pathOf(RL::getStageAsset<Record>(8)); }},
      {Kind::Record, "config/Levels/8", [] { return pathOf(RL::getLevelAsset<Record>(8)); }},
      {Kind::UnitTemplate, "StageMaps/StageMap_007", [] { return pathOf(RL::getTemplateStageMap<Unit>(7)); }},
      {Kind::PlainTemplate, "Previews/Maps/1", [] { return pathOf(RL::getTemplateMapPreview(1)); }},
      {Kind::UnitTemplate, "Battle/BattleMap", [] { return pathOf(RL::getBattleMap<Unit>()); }},
      {Kind::UnitTemplate, "Battlegrounds/2", [] { return pathOf(RL::getTemplateBattlegroundDirector<Unit>(2)); }},
      {Kind::UnitTemplate, "Tiles/Connectors/6", [] { return pathOf(RL::getTileConnector<Unit>(6)); }},
      {Kind::PlainTemplate, "Tiles/Events/Chest", [] { return pathOf(RL::getTileEvents(Tile::Chest)); }},
      {Kind::PlainTemplate, "Tiles/EventCanvases/Chest", [] { return pathOf(RL::getTileEventsCanvas(Tile::Chest)); }},
      {Kind::PlainTemplate, "Bots/Archer/lv2", [] { return pathOf(RL::getTemplateBot(Building::Archer, "lv2")); }},
      {Kind::PlainTemplate, "Buildings/Archer/3", [] { return pathOf(RL::getTemplateBuildingModel(Building::Archer, 3)); }},
      {Kind::PlainTemplate, "Fences/2", [] { return pathOf(RL::getTemplateFence(2)); }},
      {Kind::PlainTemplate, "Weapons/4", [] { return pathOf(RL::getTemplateWeapon(4)); }},
      {Kind::UnitTemplate, "Items/ItemWeapon", [] { return pathOf(RL::getItemWeapon<Unit>()); }},
      {Kind::UnitTemplate, "Projectiles/Enemy/9", [] { return pathOf(RL::getProjectileEnemy<Unit>(9)); }},
      // A part that ends in a separator gets no second one.
      {Kind::UnitTemplate, "Projectiles/Arrows/Fire",
       [&] { return pathOf(RL::getTemplateProjectileModel<Unit>(projectileParts)); }},
      {Kind::PlainTemplate, "KnockBack/1", [] { return pathOf(RL::getKnockBackStep(1)); }},
      {Kind::PlainTemplate, "SkillEffects/Burn", [] { return pathOf(RL::getTemplateSkillVisualEffect("Burn")); }},
      {Kind::UnitTemplate, "Common/MovementProbe", [] { return pathOf(RL::getTemplateMovProbe<Unit>()); }},
      {Kind::UnitTemplate, "Common/UiListItemAbility", [] { return pathOf(RL::getTemplateUiListItemAbility<Unit>()); }},
      {Kind::UnitTemplate, "Common/EffectBehaviourNonMarker",
       [] { return pathOf(RL::getTemplateEffectBehaviourNonMarker<Unit>()); }},
      {Kind::UnitTemplate, "Effects/Unit", [] { return pathOf(RL::getTemplateEffectBehaviour<Unit, Other>()); }},
      {Kind::UnitTemplate, "Pooling/ObjectPooler", [] { return pathOf(RL::getPoolerTemplate<Unit>()); }},
      {Kind::UnitTemplate, "Items/ItemRelicTransition", [] { return pathOf(RL::getItemRelicTransition<Unit>()); }},
      {Kind::UnitTemplate, "Lobby/ILvHeroCard", [] { return pathOf(RL::getHeroCardTemplate<Unit>()); }},
      {Kind::UnitTemplate, "Items/Resources/Gold", [] { return pathOf(RL::getTemplateItemResource<Unit>(Reward::Gold)); }},
      // A value that is no member is looked up by its number.
      {Kind::UnitTemplate, "Items/Resources/42",
       [] { return pathOf(RL::getTemplateItemResource<Unit>(static_cast<Reward>(42))); }},
      {Kind::UnitTemplate, "Items/LuckySpin/Diamond",
       [] { return pathOf(RL::getTemplateItemLuckySpin<Unit>(Reward::Diamond)); }},
      {Kind::Record, "Backgrounds/girl_01", [] { return pathOf(RL::getBackgroundImageGirl<Record>("girl_01")); }},
      {Kind::UnitTemplate, "Vfx/BonusCard", [] { return pathOf(RL::getVfxBonusDiscountCard<Unit>("Vfx/BonusCard")); }},
      {Kind::PlainTemplate, "Custom/Thing", [&] { return pathOf(RL::load(customParts)); }},
      {Kind::Record, "Custom/Record", [] { return pathOf(RL::load<Record>({"Custom/", "Record"})); }},
  };
  // Everything is registered before the first load. A loader that builds another row's path by
  // mistake then returns that row's path, and the comparison names both.
  for (const PathCase& k : cases) {
    if (k.kind == Kind::Record)
      Resources::add<Record>(k.path, std::make_shared<const Record>(Record{k.path}));
    else if (k.kind == Kind::UnitTemplate)
      Resources::registerTemplate(k.path, [](engine::SceneObject& root) { root.addComponent<Unit>(); });
    else
      Resources::registerTemplate(k.path, [](engine::SceneObject&) {});
  }
  for (const PathCase& k : cases) EXPECT_EQ(k.load(), k.path);
}

TEST_F(ResourcePathsTest, PopupPathsAndJoining) {
  EXPECT_EQ(RL::getPathPopup<PopupShop>(), "Popups/PopupShop");
  EXPECT_EQ(RL::getPathPopup<PopupShop>("PopupShopWinter"), "Popups/PopupShopWinter");
  // A separator goes in only where the text so far lacks one: "A/" takes "B" directly, "A/B" gets
  // a slash before "C/", and "D" again follows directly.
  EXPECT_EQ(RL::joinPath({"A/", "B", "C/", "D"}), "A/B/C/D");
  // An empty part adds neither text nor a separator, so there is no double slash.
  EXPECT_EQ(RL::joinPath({"A", "", "B"}), "A/B");
}

TEST_F(ResourcePathsTest, LoadsAreTheEnginesOwnObjectsAndMissesAreEmpty) {
  Resources::add<Record>("config/Stages/1", std::make_shared<const Record>(Record{"config/Stages/1"}));
  Resources::registerTemplate("Heroes/1", [](engine::SceneObject& root) { root.addComponent<Unit>(); });
  // Comparing raw pointers shows that a second load hands out the same object, not an equal copy.
  EXPECT_EQ(RL::getStageAsset<Record>(1).get(), RL::getStageAsset<Record>(1).get());
  const auto hero = RL::getHeroTemplate<Unit>(1);
  ASSERT_TRUE(hero);
  EXPECT_EQ(hero.asset().get(), RL::getHeroTemplate<Unit>(1).asset().get());

  // Nothing at the path, or something of another kind: empty (the engine logs the miss).
  EXPECT_FALSE(RL::getHeroTemplate<Unit>(2));
  EXPECT_FALSE(RL::getStageAsset<Record>(2));
  // The path exists, but its root carries only a Unit, so the typed load is empty as well.
  EXPECT_FALSE(RL::getHeroTemplate<Other>(1));
  EXPECT_EQ(log().expect(LogLevel::Error, "Heroes/2"), 1);
  EXPECT_EQ(log().expect(LogLevel::Error, "Stages/2"), 1);
  // The count stays at 1 although Heroes/1 was loaded three times: the two Unit loads succeeded
  // and only the one for Other was reported.
  EXPECT_EQ(log().expect(LogLevel::Error, "Heroes/1"), 1);
}

}  // namespace
