// The battle screen in the game's looks: every text and button of the HUD and of every battle
// popup is legible on the 1080 x 1920 screen, and the HUD shows its marks in the palette's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/Register.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/IngameCounters.h"
#include "battle/hud/MetaFightHurt.h"
#include "battle/hud/Texts.h"
#include "battle/support/BattleFixture.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"
#include "ui/Register.h"
#include "ui/ResourceCounters.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::BattleFixture;

// Compares red, green and blue within 0.001 and leaves alpha out, so a widget that is faded still
// matches its palette colour. A test that cares about alpha has to check it by itself, as the hurt
// marker test does.
bool same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// Fixture with a running battle and its HUD built on a real canvas. The tests reach widgets by
// object path, such as "Hud/Gold/IconGold", so the names and nesting that buildBattleHud produces
// are part of what is checked here.
class BattleLooksTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Both registrations run first, ahead of the canvas, the hero and the HUD that the rest of the
    // setup creates.
    registerUi();
    registerBattle();
    engine::Ref<engine::SceneObject> cam = engine::SceneObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>().setOrthographicSize(12);
    CanvasGlobal::instance();
    screen = &engine::ui::canvas("BattleScreen");
    makeHero({0, 0, 0});
    // The HUD is built after the hero exists and before the battle starts, so it is already in
    // place for whatever the start announces.
    hud = std::make_unique<BattleHud>(buildBattleHud(*screen));
    startBattle();
    // Runs just past the first second, at which the battle clock begins to move, so the tests see
    // the HUD of a battle under way.
    stepSeconds(1.1f);
  }
  void TearDown() override {
    // The HUD goes first, while the battle and the screen it was built on are still there; the
    // base teardown follows.
    hud.reset();
    BattleFixture::TearDown();
  }
  // Not owned: it points at the canvas made in SetUp and is good for the length of one test.
  engine::RectTransform* screen = nullptr;
  std::unique_ptr<BattleHud> hud;
};

TEST_F(BattleLooksTest, TheHudIsLegibleAndShowsItsMarks) {
  // Comparing with an empty list, rather than asking whether the result is empty, makes a failure
  // print the entries that were reported.
  EXPECT_EQ(Widgets::tooSmall(screen->object()), std::vector<std::string>{});
  engine::Transform& root = *screen;
  // Counters top left with their icons: the gold disc "G" and the logs bar "L".
  engine::Transform* gold = root.find("Hud/Gold/IconGold");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(same(gold->object().getComponent<engine::Image>()->color(), Palette::gold));
  EXPECT_EQ(gold->find("Letter")->object().getComponent<engine::Text>()->text(), "G");
  ASSERT_NE(root.find("Hud/Log/IconLogs"), nullptr);
  // The level bar is blue with "Lv n"; the speed button reads x1.
  engine::Transform* fill = root.find("Hud/ExpBar/Bar/Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_TRUE(same(fill->object().getComponent<engine::Image>()->color(), Palette::hero));
  // The expected text comes from the same helper as the bar's wording, so this pins the level, 1
  // at the start, and not the format.
  EXPECT_EQ(root.find("Hud/ExpBar/Level")->object().getComponent<engine::Text>()->text(), MetaExpBar::levelText(1));
  EXPECT_EQ(root.find("Hud/Buttons/SpeedBoost/Normal")->object().getComponent<engine::Text>()->text(), Texts::hudSpeedNormal);
  // A hidden label would pass the text check as well, so its own active flag is checked too.
  EXPECT_TRUE(root.find("Hud/Buttons/SpeedBoost/Normal")->object().activeSelf());
  EXPECT_NE(root.find("Hud/Buttons/Settings"), nullptr);
  // The home arrow is white.
  EXPECT_TRUE(same(root.find("Hud/HomeArrow")->object().getComponent<engine::Image>()->color(), Palette::label));
}

// The marker's image has no width and serves as an input: its alpha drives four strips under
// HurtEdges. The test raises that alpha, lets one frame pass and reads the strips.
TEST_F(BattleLooksTest, TheHurtMarkerLightsTheScreenEdgesOnly) {
  MetaFightHurt& hurt = *MetaFightHurt::instance();
  engine::Image* marker = hurt.hitMarker.get();
  ASSERT_NE(marker, nullptr);
  EXPECT_FLOAT_EQ(engine::rectOf(marker->object())->size().x, 0) << "the marker's own image covers nothing";
  engine::Transform* edges = screen->find("Hud/HurtEdges");
  ASSERT_NE(edges, nullptr);
  ASSERT_EQ(edges->childCount(), 4);
  engine::Color lit = marker->color();
  // Only the alpha changes. At full marker alpha each strip must show the palette's own hurt
  // alpha, not 1.
  lit.a = 1;
  marker->setColor(lit);
  stepFrames(1);
  for (int i = 0; i < 4; ++i) {
    const engine::Image* strip = edges->child(i).object().getComponent<engine::Image>();
    EXPECT_TRUE(same(strip->color(), Palette::hurt)) << edges->child(i).object().name();
    EXPECT_NEAR(strip->color().a, Palette::hurt.a, 1e-3f);
    const engine::Vector2 size = engine::rectOf(edges->child(i).object())->size();
    // The smaller side is the thickness, whichever edge the strip lies on: 1080 x 40 gives 40 and
    // passes, while an image over the full 1080 x 1920 gives 1080 and fails.
    EXPECT_LE(std::min(size.x, size.y), 40.f) << "a strip along the edge";
  }
}

TEST_F(BattleLooksTest, EveryBattlePopupIsLegible) {
  // Each id is joined to the popups path to find its template, so it must match the template's
  // name exactly. A new popup is covered only once it is added here.
  const char* ids[] = {"PopupGamePaused",      "PopupIngameToast",     "PopupBattleVictory",     "PopupCheckBuyBuilding",
                       "PopupCollectWeaponInGame", "PopupLevelUpUpgradeSkill", "PopupResult",    "PopupResurrectionHero",
                       "PopupResurrectionHome", "PopupRoundWarning",   "PopupSettingInGame",     "PopupTreasure",
                       "PopupTutorialBuilding", "PopupGzBossBonus",    "PopupBossAppear",        "PopupLoadBattle"};
  for (const char* id : ids)
    EXPECT_EQ(Widgets::tooSmallInTemplate(ResourceLoader::joinPath({ResourcePaths::popups, id})), std::vector<std::string>{});
}

TEST_F(BattleLooksTest, TheResultBannerIsGoldForAWinAndRedForALoss) {
  const std::string path = ResourceLoader::joinPath({ResourcePaths::popups, "PopupResult"});
  // The popup is instantiated straight from its template and not shown through CanvasGlobal, so
  // the look checked is the one the template builds.
  engine::Ref<engine::SceneObject> popup = engine::instantiate(engine::Resources::load<engine::Template>(path));
  ASSERT_TRUE(popup);
  const struct {
    const char* banner;
    engine::Color color;
    std::string_view text;
  } cases[] = {{"Panel/Win", Palette::victory, Texts::resultWinTitle}, {"Panel/Defeat", Palette::defeat, Texts::resultDefeatTitle}};
  for (const auto& c : cases) {
    engine::Transform* banner = popup->transform().find(c.banner);
    ASSERT_NE(banner, nullptr) << c.banner;
    EXPECT_TRUE(same(banner->object().getComponent<engine::Image>()->color(), c.color)) << c.banner;
    EXPECT_EQ(banner->find("Label")->object().getComponent<engine::Text>()->text(), c.text);
  }
  // The button object is named after the resultButtonX2 text, so changing that constant also
  // changes this path. The label inside is checked against a literal.
  EXPECT_EQ(popup->transform().find("Panel/" + std::string(Texts::resultButtonX2) + "/Label")->object().getComponent<engine::Text>()->text(),
            "x2 AD");
  // The gold paid shows white beside the gold icon.
  EXPECT_NE(popup->transform().find("Panel/Reward/IconGold"), nullptr);
  EXPECT_TRUE(same(popup->transform().find("Panel/Reward/Gold")->object().getComponent<engine::Text>()->color(), Palette::label));
  // No canvas closes this hand-made instance, so the test destroys it before the fixture is torn
  // down.
  engine::destroyImmediate(*popup);
}

}  // namespace
