/*
 * Keeps a list of named open actions and builds a scene that offers them as a scrolling column of
 * buttons under a currency bar. A tap goes back through openScreen by name, so a button and a
 * direct call take the same path and leave the same trace. The column reads the list once, while
 * the scene is built: screens have to be added before buildScene, and a later one can be opened by
 * name but gets no button.
 */
#include "meta/MetaGallery.h"

#include "core/BackPressHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCounters.h"
#include "lobby/LobbyResourceHolder.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/LoadingScene.h"
#include "ui/Palette.h"
#include "ui/ResourceCounters.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

engine::StaticSlot<std::vector<MetaGallery::Screen>> screensSlot("MetaGallery.screens");

constexpr float kWidth = 1080;
constexpr float kCounterBarHeight = 140;
constexpr float kButtonHeight = Palette::minButtonHeight;
constexpr float kButtonSpacing = 8;

template <class C>
void counter(RectTransform& bar, std::string name, float x) {
  RectTransform& panel = Widgets::panel(bar, name, {160, 90}, {x, 0}, Palette::counter);
  C& c = panel.object().addComponent<C>();
  c.textValue = engine::Ref<engine::Text>(Widgets::label(panel, "Value", "0", {}, 34, {160, 90}));
}

void buildCounters(RectTransform& canvas) {
  RectTransform& bar = Widgets::panel(canvas, Texts::metaGalleryCountersName, {kWidth, kCounterBarHeight}, {}, Palette::bar);
  // Anchor and pivot both sit at the top centre, so the bar hangs down from the canvas edge by its
  // own height.
  bar.setAnchors({0.5f, 1}, {0.5f, 1});
  bar.setPivot({0.5f, 1});
  bar.setAnchoredPosition({0, 0});
  // The centres are 176 apart and a panel is 160 wide, which leaves gaps of 16; the outer edges
  // reach 520 either side, inside the bar's half width of 540.
  counter<UiResourceBigCoin>(bar, "Gold", -440);
  counter<UiResourceCoin>(bar, "Coin", -264);
  counter<UiResourceDiamond>(bar, "Diamond", -88);
  counter<UiResourceGoldenKey>(bar, "GoldenKey", 88);
  counter<UiResourceStamina>(bar, "Stamina", 264);
  counter<UiResourceHammer>(bar, "Hammer", 440);
}

void buildColumn(RectTransform& canvas) {
  RectTransform& view = Widgets::panel(canvas, Texts::metaGalleryListName, {kWidth, 0}, {}, Palette::background);
  view.setAnchors({0, 0}, {1, 1});
  view.setOffsetMin({0, 0});
  // The view stretches over the whole canvas except the top 140 units, which belong to the counter
  // bar.
  view.setOffsetMax({0, -kCounterBarHeight});
  engine::ScrollRect& scroll = view.object().addComponent<engine::ScrollRect>();
  scroll.setHorizontal(false);
  RectTransform& column = engine::ui::fill(view, std::string(Texts::metaGalleryColumnName));
  // Pinned to the view's top edge with its pivot there, the column takes the view's width and
  // grows downward as the fitter sets its height from the buttons.
  column.setAnchors({0, 1}, {1, 1});
  column.setPivot({0.5f, 1});
  column.setOffsetMin({0, 0});
  column.setOffsetMax({0, 0});
  engine::VerticalLayoutGroup& list = column.object().addComponent<engine::VerticalLayoutGroup>();
  list.setSpacing(kButtonSpacing);
  list.setPadding({60, 60, 20, 20});
  column.object().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
  scroll.setContent(&column);
  for (const MetaGallery::Screen& screen : MetaGallery::screens()) {
    engine::Button& button = Widgets::button(column, screen.name, screen.name, {}, {kWidth - 120, kButtonHeight});
    engine::ui::preferSize(*engine::rectOf(button.object()), kWidth - 120, kButtonHeight);
    // The handler holds a copy of the name, not the Screen: a later addScreen can move the
    // vector's elements. Looking the name up at the tap also picks up a replaced action.
    const std::string name = screen.name;
    button.onClick().add([name] { MetaGallery::openScreen(name); });
  }
}

}  // namespace

void MetaGallery::addScreen(std::string name, std::function<void()> open) {
  std::vector<Screen>& list = screensSlot.get();
  for (Screen& screen : list)
    if (screen.name == name) {
      // Only the action changes, so a replaced screen keeps its place in the column.
      screen.open = std::move(open);
      return;
    }
  list.push_back({std::move(name), std::move(open)});
}

const std::vector<MetaGallery::Screen>& MetaGallery::screens() { return screensSlot.get(); }

bool MetaGallery::openScreen(std::string_view name) {
  for (const Screen& screen : screensSlot.get())
    if (screen.name == name) {
      engine::trace::emit(Texts::traceGalleryOpen, {{"name", name}});
      // The trace goes out before the action runs, and a screen with an empty action still counts
      // as found.
      if (screen.open) screen.open();
      return true;
    }
  engine::log::error("MetaGallery: no screen named '" + std::string(name) + "'");
  return false;
}

void MetaGallery::buildScene(engine::Scene&) {
  for (const engine::Ref<engine::SceneObject>& obj : LoadingScene::createStartupObjects())
    if (obj) obj->setActive(true);
  engine::SceneObject::create("BackPressHandler")->addComponent<BackPressHandler>();
  LobbyResourceHolder::instance();
  CanvasGlobal::instance();
  RectTransform& canvas = engine::ui::canvas(std::string(Texts::metaGalleryCanvasName));
  CanvasLocal& local = canvas.object().addComponent<CanvasLocal>();
  buildColumn(canvas);
  buildCounters(canvas);
  // Last, so it covers the gallery while a popup is up.
  local.raycastBlocker = engine::Ref<engine::SceneObject>(engine::ui::fill(canvas, "RaycastBlocker").object());
}

}  // namespace game
