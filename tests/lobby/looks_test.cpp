// The lobby in the game's looks: every page, the top and tab bars and every lobby popup are
// legible on the 1080 x 1920 screen, and the world page and the tabs show their marks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "lobby/LobbyFixture.h"
#include "lobby/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::LobbyFixture;

// Compares the three colour channels and ignores alpha. The tolerance of 0.001 absorbs float
// rounding but is smaller than one step of an 8-bit channel, 1 / 255 = 0.0039, so neighbouring
// shades still differ.
bool same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

/// Every text and button too small, in the loaded scenes and on the popup canvas, each path once.
std::set<std::string> tooSmallOnScreen() {
  std::set<std::string> found;
  for (engine::Scene* scene : engine::SceneManager::loadedScenes())
    for (engine::SceneObject* root : scene->roots())
      for (std::string& line : Widgets::tooSmall(*root)) found.insert(std::move(line));
  // Without a popup canvas there is nothing more to measure, so null is no error here.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    for (std::string& line : Widgets::tooSmall(canvas->object())) found.insert(std::move(line));
  return found;
}

// Throws instead of returning null, so callers can use the result at once. The test framework
// reports the exception as a failure that names the path.
engine::SceneObject& find(std::string_view path) {
  engine::SceneObject* o = engine::findObject(path);
  if (!o) throw std::runtime_error("no object " + std::string(path));
  return *o;
}

using LobbyLooksTest = LobbyFixture;

TEST_F(LobbyLooksTest, EveryPageIsLegible) {
  LobbyMainPanel& pager = openLobby(5);
  for (int page = 0; page < 5; ++page) {
    pager.goToPage(page);
    // Thirty frames let the move and the layout settle before the texts are measured.
    stepFrames(30);
    // Comparing with an empty set, not just asking whether it is empty, makes a failure print the
    // paths.
    EXPECT_EQ(tooSmallOnScreen(), std::set<std::string>{}) << "page " << page;
  }
}

TEST_F(LobbyLooksTest, EveryLobbyPopupIsLegible) {
  openLobby(1);
  const char* ids[] = {"PopupNickName",        "PopupLoading",          "PopupListStage",         "PopupTravel",
                       "PopupSelectPlayMode",  "PopupListPackageReward", "PopupHeroInfo",         "PopupGuideGold",
                       "PopupShowListBuilding", "PopupExchangeBuilding", "PopupExchangeListBuilding", "PopupInforBuilding",
                       "PopupDropRateBuilding", "DialogOneButton",       "DialogTwoButton",       "PopupDailyTreasureHammer",
                       "PopupGuideEnhancement", "PopupAttributes",       "PopupForge"};
  // The popups are measured from their templates, so the test opens none of them. A new popup is
  // covered only once its id is in the list above.
  for (const char* id : ids)
    EXPECT_EQ(Widgets::tooSmallInTemplate(ResourceLoader::joinPath({ResourcePaths::popups, id})), std::vector<std::string>{});
}

TEST_F(LobbyLooksTest, TheWorldPageAndTabsShowTheirMarks) {
  openLobby(0);
  // A large green PLAY and the MAP button.
  engine::SceneObject& play = find("ButtonPlay");
  EXPECT_TRUE(same(play.getComponent<engine::Image>()->color(), Palette::buttonGo));
  EXPECT_EQ(play.transform().find("Label")->object().getComponent<engine::Text>()->text(), "PLAY");
  EXPECT_GE(engine::rectOf(play)->size().y, 160.f);
  EXPECT_EQ(find("ButtonTravel").transform().find("Label")->object().getComponent<engine::Text>()->text(), "MAP");
  // The tab bar: the world tab focused and light; with stage 1 unreached, the build tab locked dark.
  const struct {
    const char* tab;
    bool focused, locked;
  } tabs[] = {{"TabWorld", true, false}, {"TabBuild", false, true}, {"TabShop", false, true}};
  // The focus colour and the LOCKED label are checked on each of these tabs, even where the mark
  // is hidden, so a tab that gains focus or a lock later already has the right look.
  for (const auto& t : tabs) {
    engine::SceneObject& tab = find(t.tab);
    engine::Transform* fx = tab.transform().find("Fx");
    engine::Transform* locked = tab.transform().find("Locked");
    // Both parts are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(fx && locked) << t.tab;
    EXPECT_EQ(fx->object().activeSelf(), t.focused) << t.tab;
    EXPECT_TRUE(same(fx->object().getComponent<engine::Image>()->color(), Palette::tabFocused));
    EXPECT_EQ(locked->object().activeSelf(), t.locked) << t.tab;
    EXPECT_EQ(locked->find("Label")->object().getComponent<engine::Text>()->text(), "LOCKED");
  }
  EXPECT_EQ(find("TabHeroes").transform().find("Label")->object().getComponent<engine::Text>()->text(), "HEROES");
  // The preview: ground, green trees, the cream home and the blue hero.
  engine::SceneObject& ground = find("PreviewGround");
  EXPECT_TRUE(same(ground.getComponent<engine::Image>()->color(), Palette::ground(0)));
  const struct {
    const char* part;
    engine::Color color;
  } parts[] = {{"Tree0", Palette::tree}, {"Home", Palette::home}, {"Hero", Palette::hero}, {"Blade", Palette::blade}};
  // The parts are looked up by name under the ground, so renaming one where the scene is built
  // breaks this test.
  for (const auto& p : parts) {
    engine::Transform* part = ground.transform().find(p.part);
    ASSERT_NE(part, nullptr) << p.part;
    EXPECT_TRUE(same(part->object().getComponent<engine::Image>()->color(), p.color)) << p.part;
  }
}

// The top bar's boxes (badge, counters, the free-diamond button) stand apart inside the bar, and the
// free-diamond button holds its label and count.
TEST_F(LobbyLooksTest, TheTopBarsBoxesDoNotOverlap) {
  openLobby(1);
  engine::SceneObject& bar = find("TopBar");
  const engine::Rect barRect = *engine::screenRectOf(bar);
  std::vector<engine::SceneObject*> boxes;
  for (engine::Transform* child : bar.transform().children()) {
    // The lower row is a container around boxes and would overlap its own children, so those go
    // into the list in its place.
    if (child->object().name() == "LowerRow")
      for (engine::Transform* inRow : child->children()) boxes.push_back(&inRow->object());
    else
      boxes.push_back(&child->object());
  }
  // A bar that lost its children would pass the loops below with nothing to compare, so a minimum
  // is asserted first.
  ASSERT_GE(boxes.size(), 10u);
  // Half a unit of slack absorbs rounding. An inner left edge at 10 still counts as inside an
  // outer one at 10.4, but not inside one at 10.6.
  auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const engine::Rect a = *engine::screenRectOf(*boxes[i]);
    EXPECT_TRUE(inside(barRect, a)) << boxes[i]->name() << " leaves the bar";
    // Starting at i + 1 takes each pair once and no box with itself, so ten boxes give 45 pairs.
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(a.overlaps(*engine::screenRectOf(*boxes[j]))) << boxes[i]->name() << " and " << boxes[j]->name();
  }
  engine::Transform* freeButton = bar.transform().find("GetFreeDiamond");
  ASSERT_NE(freeButton, nullptr);
  engine::SceneObject& free = freeButton->object();
  const engine::Rect freeRect = *engine::screenRectOf(free);
  // The direct children are checked against the button's edges alone; overlap between them is not
  // tested.
  for (engine::Transform* inner : free.transform().children())
    EXPECT_TRUE(inside(freeRect, *engine::screenRectOf(inner->object()))) << inner->object().name();
}

}  // namespace
