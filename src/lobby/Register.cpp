// The lobby scene and the lobby's popups and item templates.
#include "lobby/Register.h"

#include <memory>
#include <string>

#include "core/SceneTransition.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteRenderer.h"
#include "lobby/HeroPageBuild.h"
#include "lobby/ILvStageRelic.h"
#include "lobby/LobbyCounters.h"
#include "lobby/LobbyMainPanel.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/PageHero.h"
#include "lobby/PageBuild.h"
#include "lobby/PageRelic.h"
#include "lobby/PageWorld.h"
#include "lobby/PopupTravel.h"
#include "lobby/ResearchTalentBuild.h"
#include "lobby/Texts.h"
#include "meta/Texts.h"
#include "lobby/UiLobbyListStage.h"
#include "lobby/UiUserProfile.h"
#include "meta/BuildTutorials.h"
#include "meta/MetaBlackMarket.h"
#include "meta/EntranceBuild.h"
#include "meta/MetaTravel.h"
#include "meta/StartupMeta.h"
#include "meta/SummonRelicMeta.h"
#include "meta/shop/PageShop.h"
#include "meta/PopupListPackageReward.h"
#include "meta/PopupSelectPlayMode.h"
#include "ui/CanvasLocal.h"
#include "ui/ItemNode.h"
#include "ui/LobbyPageView.h"
#include "ui/MusicPlayer.h"
#include "ui/PopupTemplate.h"
#include "ui/ButtonControls.h"
#include "ui/ResourceCounters.h"
#include "ui/ScrollRectBase.h"
#include "ui/SliderText.h"
#include "ui/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

// Sizes and positions here are in the design units of LobbyMainPanel. The width does double duty:
// it sizes the bars and is also the step from one page to the next along the pager's content.
constexpr float kWidth = LobbyMainPanel::DESIGN_WIDTH;
constexpr float kTopBarHeight = 300;
constexpr float kTabBarHeight = 200;
// What the two bars leave free: the design height less 300 and 200. buildPager moves the view off
// centre to match, so a change to either bar's height carries through both places.
constexpr float kPageHeight = LobbyMainPanel::DESIGN_HEIGHT - kTopBarHeight - kTabBarHeight;
constexpr float kCellWidth = 320;
constexpr engine::Color kMarkerColor{1, 1, 1, 0.6f};

// Keys shared by registration and loading: registerStageCell registers under these strings, and
// buildStageList and the stage list popup load with them.
constexpr const char* stageCellPath = "Lobby/ItemStageInfo";
constexpr const char* stageRelicPath = "Lobby/ILvStageRelic";

// Read once, at the end of buildLobbyScene, so a change affects the next build of the scene and
// not a lobby that already stands.
bool startupQueueOn = true;

// Returns the object and not the image, because the owner switches the mark through its object.
// The starting state is set here, so a mark made with active false stays hidden until its owner
// shows it.
engine::Ref<engine::SceneObject> marker(RectTransform& parent, std::string name, Vector2 size, bool active) {
  engine::Image& image = engine::ui::image(parent, std::move(name), kMarkerColor, size);
  image.object().setActive(active);
  return engine::Ref<engine::SceneObject>(image.object());
}

/// A counter box: its icon on the left and its value; tappable boxes are button-tall.
template <class C>
C& counter(RectTransform& bar, std::string name, Vector2 at, Vector2 size, engine::RectTransform& (*icon)(RectTransform&, float)) {
  RectTransform& box = Widgets::panel(bar, name, size, at, Palette::counter);
  C& c = box.object().addComponent<C>();
  // The icon is a square 15 units short of the box at top and bottom: a box 130 tall gets an icon
  // of 100, one 70 tall an icon of 40.
  const float side = size.y - 30;
  // Places the icon 12 units in from the box's left edge. For the gold box, 330 wide with an icon
  // of 100, the centre is at -165 + 50 + 12 = -103.
  icon(box, side).setAnchoredPosition({-size.x / 2 + side / 2 + 12, 0});
  // The value takes the room right of the icon. In the gold box it is centred at 56 and 330 - 100
  // - 24 = 206 wide, so it runs from -47 to 159: 6 units clear of the icon and 6 short of the
  // box's edge. Button-tall boxes get the larger type.
  engine::Text& value = Widgets::label(box, "Value", "0", {side / 2 + 6, 0}, size.y >= Palette::minButtonHeight ? 44 : 32,
                                       {size.x - side - 24, size.y});
  c.textValue = engine::Ref<engine::Text>(value);
  return c;
}

// The icon is a template argument because counter takes a plain function pointer, which can't
// carry captured data. Each instantiation is a separate function with the signature counter asks
// for.
template <Widgets::Icon I>
RectTransform& currency(RectTransform& box, float side) {
  return Widgets::currencyIcon(box, I, side);
}

template <char Letter>
RectTransform& lettered(RectTransform& box, float side) {
  // The letter arrives as a single char, so it is made into a terminated string for the icon's
  // text. Like currency, this is a template so that an instantiation such as lettered<'K'> can be
  // passed to counter.
  const char text[2] = {Letter, 0};
  return *engine::rectOf(Widgets::iconSquare(box, "Icon", text, Palette::tab, side).object());
}

// Works for a component type that has an onClick() taking no arguments. It adds a Button to the
// component's own object, so call it once per component and not on an object that already has a
// button.
template <class C>
void tappable(C& c) {
  engine::Button& button = c.object().template addComponent<engine::Button>();
  engine::Ref<C> ref(c);
  // The handler holds a Ref and tests it at each tap, so a tap after the component is gone does
  // nothing. Capturing c by reference would leave the handler with a dangling reference.
  button.onClick().add([ref] {
    if (ref) ref->onClick();
  });
}

/// Two rows: the level badge, gold and diamonds (tappable, button-tall) above the smaller counters.
void buildTopBar(RectTransform& canvas) {
  RectTransform& bar = Widgets::panel(canvas, "TopBar", {kWidth, kTopBarHeight}, {}, Palette::bar);
  bar.setAnchors({0.5f, 1}, {0.5f, 1});
  // With anchors and pivot both at the top centre, position {0, 0} puts the bar's upper edge on
  // the canvas's upper edge, whatever the canvas height.
  bar.setPivot({0.5f, 1});
  bar.setAnchoredPosition({0, 0});
  // Row centres, measured from the middle of the bar, which spans -150 to 150. The 140-tall badge
  // covers 0 to 140 and the 70-tall counters cover -125 to -55, so the rows don't touch.
  constexpr float upper = 70, lower = -90;

  RectTransform& badge = Widgets::panel(bar, "UserProfile", {240, 140}, {-400, upper}, Palette::hero);
  UiUserProfile& profile = badge.object().addComponent<UiUserProfile>();
  profile.textLevel = engine::Ref<engine::Text>(Widgets::label(badge, "Level", "1", {0, 20}, 56, {240, 80}));
  RectTransform& slider = Widgets::panel(badge, "Bar", {220, 40}, {0, -45}, Palette::bar);
  SliderText& sliderText = slider.object().addComponent<SliderText>();
  sliderText.textProgress = engine::Ref<engine::Text>(Widgets::label(slider, "Progress", "", {}, 30, {220, 40}));
  profile.sliderLevel = engine::Ref<SliderText>(sliderText);
  tappable(profile);

  tappable(counter<UiResourceBigCoin>(bar, "Gold", {-20, upper}, {330, 130}, &currency<Widgets::Icon::Gold>));
  // The diamonds leave the bar's right end to the free-diamond button.
  tappable(counter<UiResourceDiamond>(bar, "Diamond", {300, upper}, {240, 130}, &currency<Widgets::Icon::Diamond>));
  // The lower counters stand 180 apart and are 160 wide, which leaves gaps of 20. They aren't
  // passed to tappable, so they get no button.
  counter<UiResourceGoldenKey>(bar, "GoldenKey", {-450, lower}, {160, 70}, &lettered<'K'>);
  counter<UiResourceMagicRune>(bar, "MagicRune", {-270, lower}, {160, 70}, &lettered<'M'>);
  counter<UiResourceTimeRune>(bar, "TimeRune", {-90, lower}, {160, 70}, &lettered<'T'>);
  counter<UiResourceRedBean>(bar, "RedBean", {90, lower}, {160, 70}, &lettered<'B'>);
  counter<UiResourceUndo>(bar, "Undo", {270, lower}, {160, 70}, &lettered<'U'>);
  // A transparent holder of zero height, centred on the lower row's line. Its child at {450, 0}
  // therefore lines up with the counters placed directly on the bar and continues their step of
  // 180 after 270.
  RectTransform& row = Widgets::panel(bar, "LowerRow", {kWidth, 0}, {0, lower}, Palette::rgb(0, 0, 0, 0));
  counter<UiResourceNextLevel>(row, "NextLevel", {450, 0}, {160, 70}, &lettered<'N'>);
}

// Takes the size before the position, while Widgets::label takes the position first. Keep the two
// orders apart when moving a call from one to the other.
engine::Text& label(RectTransform& parent, std::string name, std::string_view content, int size, Vector2 position,
                   Vector2 box = {900, 80}) {
  return Widgets::label(parent, name, content, position, size, box);
}

engine::Button& button(RectTransform& parent, std::string name, std::string_view text, Vector2 position,
                       Vector2 size = {300, 130}, engine::Color color = Palette::button) {
  return Widgets::button(parent, name, text, position, size, color);
}

/// A horizontal stage carousel on view; its cells go under the returned row.
RectTransform& stageCarousel(RectTransform& view, engine::Ref<ScrollIntListStageCtrl>& list) {
  // The controller sits on the view, with the content and the row nested below it. The world page
  // and the stage list popup both build their carousel here, so a change shows in both.
  ScrollIntListStageCtrl& scroll = view.object().addComponent<ScrollIntListStageCtrl>();
  RectTransform& content = engine::ui::fill(view, "Content");
  scroll.setContent(&content);
  scroll.setVertical(false);
  RectTransform& row = engine::ui::fill(content, "Row");
  scroll.mScrollChild = engine::Ref<RectTransform>(row);
  // Hands the controller back through the caller's own field, since the return value is already
  // used for the row.
  list = engine::Ref<ScrollIntListStageCtrl>(scroll);
  return row;
}

/// The world page's stage list, its arrows and title line.
void buildStageList(RectTransform& page) {
  RectTransform& view = Widgets::panel(page, "ListStage", {kWidth, 360}, {0, 330}, Palette::bar);
  // The list component goes on the page itself and not on the view, which is what lets
  // buildWorldPage find it with getComponent and give it the Play button.
  UiLobbyListStage& list = page.object().addComponent<UiLobbyListStage>();
  RectTransform& row = stageCarousel(view, list.scrollRect);
  list.scrollChild = engine::Ref<engine::Transform>(row);
  // Needs registerStageCell to have run. registerLobby sees to that by registering the templates
  // before the scene.
  list.itemTemplate = engine::TemplateOf<ItemStageInfo>(engine::Resources::load<engine::Template>(stageCellPath));
  list.stageRelicTemplate = engine::TemplateOf<ILvStageRelic>(engine::Resources::load<engine::Template>(stageRelicPath));
  list.textStageName = engine::Ref<engine::Text>(label(page, "StageTitle", "", 52, {0, 560}));
  engine::Button& left = button(page, "ArrowLeft", "<", {-480, 330}, {100, 200});
  engine::Button& right = button(page, "ArrowRight", ">", {480, 330}, {100, 200});
  list.arrowLeft = engine::Ref<engine::SceneObject>(left.object());
  list.arrowRight = engine::Ref<engine::SceneObject>(right.object());
  // The arrows are bound through a Ref to the list, the same handle type the other click handlers
  // in this code use, and not through a raw pointer.
  engine::Ref<UiLobbyListStage> ref(list);
  left.onClick().add(ref, &UiLobbyListStage::onClickButtonArrowLeft);
  right.onClick().add(ref, &UiLobbyListStage::onClickButtonArrowRight);
}

/// What the preview shows until the stage models have art: the stage's ground, its trees as green
/// squares round the edge, the cream home, the blue hero and its grey blade.
void buildPreviewLooks(RectTransform& page, PageBattleGroundPreviewer& preview) {
  // The ground hangs on the page and not on the previewer's object, so its visibility follows the
  // page and not the previewer's active state.
  RectTransform& ground = Widgets::panel(page, "PreviewGround", {1000, 540}, {0, -110}, Palette::ground(0));
  // The panel's Image is dereferenced unchecked, so this relies on Widgets::panel giving its
  // object one. The previewer gets the image to work on the ground's look.
  preview.groundLook = engine::Ref<engine::Image>(*ground.object().getComponent<engine::Image>());
  // Centres relative to the ground, which reaches 500 units sideways and 270 up and down. A square
  // of 90 adds 45, so the farthest edges are at 465 and 255 and every tree stays inside.
  const Vector2 trees[] = {{-420, 190}, {-250, 210}, {260, 200}, {420, 180}, {-410, -30}, {410, -20},
                           {-400, -200}, {-230, -210}, {240, -200}, {400, -190}};
  int n = 0;
  for (Vector2 at : trees) Widgets::panel(ground, "Tree" + std::to_string(n++), {90, 90}, at, Palette::tree);
  Widgets::iconSquare(ground, "Home", Texts::lobbyPreviewHome, Palette::home, 170, {0, 60});
  RectTransform& hero = Widgets::panel(ground, "Hero", {150, 90}, {-40, -150}, Palette::hero);
  Widgets::label(hero, "Label", Texts::lobbyPreviewHero, {}, 36, {150, 90});
  // The hero is 150 wide and centred at -40, so its right edge is at 35. The blade, 110 wide and
  // centred at 95, starts at 40, just clear of it, at the same height.
  Widgets::panel(ground, "Blade", {110, 24}, {95, -150}, Palette::blade);
}

/// The battleground preview: tree places round the middle, the ground, the home, hero and weapon.
void buildPreview(RectTransform& page) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create("BattleGroundPreviewer", &page);
  // Kept inactive while its children and fields are filled in, and switched on in the last line,
  // so that activation finds the previewer complete.
  root->setActive(false);
  PageBattleGroundPreviewer& preview = root->addComponent<PageBattleGroundPreviewer>();
  for (int i = 0; i < 6; ++i) {
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::create("Tree" + std::to_string(i), &root->transform());
    // Six holders in a row, 100 apart and centred on the middle: x runs from -250 for i = 0 to 250
    // for i = 5.
    holder->transform().setLocalPosition({-250.f + 100.f * static_cast<float>(i), 150, 0});
    preview.listTreeHolder.push_back(engine::Ref<engine::Transform>(holder->transform()));
  }
  engine::Ref<engine::SceneObject> ground = engine::SceneObject::create("Ground", &root->transform());
  preview.groundRenderer = engine::Ref<engine::Renderer>(ground->addComponent<engine::SpriteRenderer>());
  preview.buildingHome = engine::Ref<engine::Transform>(engine::SceneObject::create("Home", &root->transform())->transform());
  preview.heroContainer = engine::Ref<engine::Transform>(engine::SceneObject::create("Hero", &root->transform())->transform());
  preview.weaponHolder = engine::Ref<engine::Transform>(engine::SceneObject::create("Weapon", &root->transform())->transform());
  engine::Ref<engine::SceneObject> water = engine::SceneObject::create("Water", &root->transform());
  IslandWaterTiling& tiling = water->addComponent<IslandWaterTiling>();
  // One material is given to both the tiling component and the water's renderer, so what the
  // tiling changes on it shows on the sprite. Two separate materials would break that link.
  auto material = std::make_shared<engine::Material>();
  material->setName("Water");
  tiling.waterMat = material;
  water->addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
  // Runs before the activation below because it sets groundLook on the previewer.
  buildPreviewLooks(page, preview);
  root->setActive(true);
}

/// The black market's entrance: the button (hidden outside an opening) with its time left on the
/// page, and the entrance that shows and hides it on the lobby canvas itself. The entrance's
/// countdown routine must outlive the button's hiding and the page's: the pager hides every page at
/// its start-up and on each page change, and a deactivation ends the routines below it for good.
void buildBlackMarketEntrance(RectTransform& page) {
  // The root is the lobby canvas because buildPager has already hung the pager under it before the
  // pages are built. Called on a page outside that tree, this would put the entrance somewhere
  // else.
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::create("BlackMarket", &page.transform().root());
  MetaBlackMarket& entrance = holder->addComponent<MetaBlackMarket>();
  engine::Button& open = button(page, std::string(Texts::blackMarketButtonName), Texts::blackMarketButtonLabel,
                                {380, -80}, {260, 130});
  entrance.buttonBlackMarket = engine::Ref<engine::SceneObject>(open.object());
  // The time label is a child of the button, so it hides with it. Centred at -95 and 50 tall, it
  // starts 5 units below the button's lower edge at -65.
  entrance.textTimeLeft = engine::Ref<engine::Text>(
      label(*engine::rectOf(open.object()), std::string(Texts::blackMarketTimeLeftName), "", 32, {0, -95}, {260, 50}));
  open.onClick().add(engine::Ref<MetaBlackMarket>(entrance), &MetaBlackMarket::onClick);
}

// The stage list has to be built first: the lookup near the end finds the list component that
// buildStageList put on this page.
void buildWorldPage(RectTransform& page) {
  buildStageList(page);
  buildPreview(page);
  engine::Button& play = Widgets::button(page, "ButtonPlay", Texts::lobbyPlayLabel, {0, -590}, {460, 180}, Palette::buttonGo, 72);
  play.object().addComponent<ButtonPlay>();
  engine::Button& nightmare = button(page, "ButtonNightmare", Texts::lobbyNightmareLabel, {390, -590}, {260, 130}, Palette::buttonOff);
  nightmare.object().addComponent<ButtonNightmare>();
  engine::Button& travel = button(page, "ButtonTravel", Texts::lobbyTravelLabel, {-390, -450}, {240, 130});
  travel.object().addComponent<MetaTravel>();
  engine::Button& modes = button(page, "ButtonPlayMode", Texts::lobbyPlayModeLabel, {390, -450}, {240, 130}, Palette::buttonOff);
  modes.object().addComponent<UiButtonSelectPlayMode>();
  buildBlackMarketEntrance(page);
  // Stamina is spent on stages: its counter stands over Play (a tap offers more), and the
  // settings button across from the black market.
  tappable(counter<UiResourceStamina>(page, "Stamina", {0, -400}, {260, 130}, &lettered<'S'>));
  engine::Button& settings = button(page, std::string(Texts::lobbySettingsButtonName), Texts::lobbySettingsLabel, {-390, -80}, {260, 130});
  UiButtonSetting& setting = settings.object().addComponent<UiButtonSetting>();
  settings.onClick().add(engine::Ref<UiButtonSetting>(setting), &UiButtonSetting::onClickButtonSettingLobby);
  // The link is made here and not in buildStageList because the Play button doesn't exist yet at
  // that point.
  if (UiLobbyListStage* list = page.object().getComponent<UiLobbyListStage>())
    list->buttonPlay = engine::Ref<engine::SceneObject>(play.object());
  EntranceBuild::buildLobbyEntrances(page);
}

/// A page of the pager: a cell-wide panel at its place along the content.
template <class P>
P& buildPage(RectTransform& content, int index) {
  // The index picks the object name, the title and the place together, so it must be a valid
  // position in both text arrays. The height of 0 is an addition to the stretched height set by
  // the anchors below.
  RectTransform& rect = Widgets::panel(content, std::string("Page") + std::string(Texts::lobbyPageTitles[index]),
                                       {kWidth, 0}, {}, Palette::background);
  // Both anchors are on the content's left edge, one at the bottom and one at the top: the page
  // takes the content's full height and its x is measured from the left.
  rect.setAnchors({0, 0}, {0, 1});
  // The half puts the page's centre in the middle of its cell. Index 2 gives 2.5 widths, so that
  // page covers the stretch from 2 to 3 widths.
  rect.setAnchoredPosition({kWidth * (static_cast<float>(index) + 0.5f), 0});
  label(rect, "Title", Texts::lobbyTabLabels[index], 56, {0, kPageHeight / 2 - 60});
  return rect.object().addComponent<P>();
}

engine::Ref<MusicPlayer> musicPlayer(engine::Transform& parent, std::string name) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::move(name), &parent);
  obj->addComponent<engine::AudioSource>();
  MusicPlayer& player = obj->addComponent<MusicPlayer>();
  // Both settings are made while the pager's root, the parent of the three players, is still
  // inactive. They are therefore in place before the players become active.
  player.playManually = true;
  player.soundBuilder.loop = true;
  return engine::Ref<MusicPlayer>(player);
}

// Builds the whole pager under an inactive root, in the order view, pages, tab bar, music, and
// activates it last. Code that fills a field of the pager belongs before that activation.
void buildPager(RectTransform& canvas) {
  // A UI object stretched over the canvas: the pages and the tab bar under it are drawn and hit.
  engine::Ref<engine::SceneObject> root = engine::SceneObject::createUi(std::string(Texts::lobbyPanelName), &canvas);
  engine::rectOf(*root)->stretch();
  root->setActive(false);
  LobbyMainPanel& pager = root->addComponent<LobbyMainPanel>();
  root->addComponent<MetaTutorialCraftBuilding>();

  RectTransform& view = Widgets::panel(canvas, "PageView", {kWidth, kPageHeight}, {}, Palette::background);
  // The bars differ in height, so the free room isn't centred: (200 - 300) / 2 = -50. On a canvas
  // of the design height, the view's upper edge then meets the top bar and its lower edge the tab
  // bar.
  view.setAnchoredPosition({0, (kTabBarHeight - kTopBarHeight) / 2});
  // The view is made on the canvas and then moved below the root. As the root is stretched over
  // the canvas, the placement just set means the same there; false asks for it to be kept as it
  // is.
  view.object().transform().setParent(&root->transform(), false);
  ScrollRectBase& scroll = view.object().addComponent<ScrollRectBase>();
  RectTransform& content = engine::ui::fill(view, "Content");
  // The pivot on the left edge fits the pages, whose places are also counted from the left.
  content.setPivot({0, 0.5f});
  scroll.setContent(&content);
  scroll.setVertical(false);
  scroll.UseWhole = true;
  pager.scrollView = engine::Ref<ScrollRectBase>(scroll);
  // The view is one page wide, so it serves as the measure of a cell.
  pager.cellMatch = engine::Ref<RectTransform>(view);

  // A page's place and title come from its index constant, but its position in pageViews comes
  // from the order of these pushes. Keep the two orders in step when adding or moving a page, and
  // the tab loop below with them.
  PageShop& shop = buildPage<PageShop>(content, LobbyMainPanel::PAGE_SHOP_INDEX);
  PageShop::buildInto(*engine::rectOf(shop.object()));
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(shop));
  PageHero& hero = buildPage<PageHero>(content, LobbyMainPanel::PAGE_HERO_INDEX);
  HeroPageBuild::fillPageHero(hero);
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(hero));
  PageWorld& world = buildPage<PageWorld>(content, LobbyMainPanel::PAGE_WORLD_INDEX);
  buildWorldPage(*engine::rectOf(world.object()));
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(world));
  PageBuild& build = buildPage<PageBuild>(content, LobbyMainPanel::PAGE_BUILD_INDEX);
  PageBuild::buildInto(build);
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(build));
  PageRelic& relic = buildPage<PageRelic>(content, LobbyMainPanel::PAGE_RELIC_INDEX);
  PageRelic::buildInto(relic);
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(relic));

  RectTransform& bar = Widgets::panel(canvas, "TabBar", {kWidth, kTabBarHeight}, {}, Palette::bar);
  bar.setAnchors({0.5f, 0}, {0.5f, 0});
  bar.setPivot({0.5f, 0});
  bar.setAnchoredPosition({0, 0});
  bar.object().transform().setParent(&root->transform(), false);
  RectTransform& hand = Widgets::panel(bar, "Hand", {kWidth / 5, 12}, {}, Palette::tabFocused);
  // The bar's lower edge is at -100, so the strip, 12 tall and centred at -94, lies exactly along
  // it. Its width is one tab's share of the bar.
  hand.setAnchoredPosition({0, -kTabBarHeight / 2 + 6});
  pager.scrollBarHand = engine::Ref<RectTransform>(hand);
  // Tab i takes its name and label from the same arrays, at the same index, as page i. The count
  // of 5 also appears in the tab and strip widths, so a sixth tab means changing those too.
  for (int i = 0; i < 5; ++i) {
    engine::Button& tab = Widgets::button(bar, std::string("Tab") + std::string(Texts::lobbyPageTitles[i]),
                                          Texts::lobbyTabLabels[i], {}, {kWidth / 5 - 8, kTabBarHeight - 40}, Palette::tab, 36);
    RectTransform& tabRect = *engine::rectOf(tab.object());
    LobbyPageScrollbarItem& item = tab.object().addComponent<LobbyPageScrollbarItem>();
    item.buttonClick = engine::Ref<engine::Button>(tab);
    item.scaler = engine::Ref<engine::Transform>(tab.transform());
    // The focused tab is light with a dark label; a locked one is covered dark with LOCKED.
    RectTransform& focus = engine::ui::fill(tabRect, "Fx");
    engine::Image& light = focus.object().addComponent<engine::Image>();
    light.setColor(Palette::tabFocused);
    light.setRaycastTarget(false);
    // Siblings are drawn in order, so the light must come first to lie behind the button's label.
    // Left where it was added, it would cover the text.
    focus.setAsFirstSibling();
    focus.object().setActive(false);
    item.fx = engine::Ref<engine::SceneObject>(focus.object());
    item.focusLabelColor = Palette::labelDark;
    // The pager's root is still inactive, and the tab with it, so the search has to include
    // inactive objects to find the label. It also runs before the Locked cover is added, as that
    // brings two more texts.
    if (engine::Text* text = tab.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive)) {
      item.textPageLabel = engine::Ref<engine::Text>(*text);
      text->setColor(LobbyPageScrollbarItem::UNFOCUS_LABEL_COLOR);
    }
    // Added last, so it is drawn over the tab's own label. That is why the cover repeats the name
    // in a muted colour, above the locked text.
    RectTransform& locked = engine::ui::fill(tabRect, "Locked");
    engine::Image& dark = locked.object().addComponent<engine::Image>();
    dark.setColor(Palette::tabLocked);
    dark.setRaycastTarget(false);
    Widgets::label(locked, "Name", Texts::lobbyTabLabels[i], {0, 25}, 32, {kWidth / 5, 50}, Palette::labelMuted);
    Widgets::label(locked, "Label", Texts::lobbyLockedLabel, {0, -30}, 30, {kWidth / 5, 50});
    locked.object().setActive(false);
    item.iconLocked = engine::Ref<engine::SceneObject>(locked.object());
    pager.scrollBarItems.push_back(engine::Ref<LobbyPageScrollbarItem>(item));
  }
  pager.bgmHero = musicPlayer(root->transform(), "BgmHero");
  pager.bgmBattle = musicPlayer(root->transform(), "BgmBattle");
  pager.bgmBuild = musicPlayer(root->transform(), "BgmBuild");
  // From here the pager runs, with the pages, tabs and music players all set.
  root->setActive(true);
}

// ---- Templates ----------------------------------------------------------------------------------

void registerStageCell() {
  engine::TemplateOptions ui;
  // The builders below dereference rectOf(root) without a check, so the template's root must be a
  // UI object with a rect.
  ui.ui = true;
  engine::Resources::registerTemplate(stageCellPath, [](engine::SceneObject& root) {
    RectTransform& rect = *engine::rectOf(root);
    rect.setSizeDelta({kCellWidth, 320});
    root.addComponent<engine::Image>().setColor(Palette::counter);
    ItemStageInfo& cell = root.addComponent<ItemStageInfo>();
    engine::Image& icon = engine::ui::image(rect, "Icon", Palette::tab, {280, 170});
    engine::rectOf(icon.object())->setAnchoredPosition({0, 40});
    cell.icon = engine::Ref<engine::Image>(icon);
    cell.textStageNumber = engine::Ref<engine::Text>(label(rect, "Number", "", 72, {0, 60}, {280, 100}));
    cell.textStageName = engine::Ref<engine::Text>(label(rect, "Name", "", 34, {0, -80}, {300, 50}));
    // Drawn over the picture, number and name, which were added before it, but under the selected
    // strip and the relic row, which come after. A locked cell can thus still show both.
    RectTransform& locked = engine::ui::fill(rect, "Locked");
    locked.object().addComponent<engine::Image>().setColor(Palette::rgb(10, 12, 20, 0.8f));
    label(locked, "Label", Texts::lobbyLockedLabel, 40, {0, 40}, {300, 60});
    locked.object().setActive(false);
    cell.markerLocked = engine::Ref<engine::SceneObject>(locked.object());
    // The cell reaches 160 above its centre; the strip, 12 tall at 166, covers 160 to 172 and so
    // sits on top of the cell and not over its content.
    RectTransform& selected = Widgets::panel(rect, "Selected", {kCellWidth, 12}, {0, 166}, Palette::tabFocused);
    selected.object().setActive(false);
    cell.markerSelected = engine::Ref<engine::SceneObject>(selected.object());
    RectTransform& relics = Widgets::panel(rect, "RelicRow", {300, 60}, {0, -130}, Palette::rgb(0, 0, 0, 0));
    cell.layoutListRelic = engine::Ref<engine::Transform>(engine::ui::horizontalList(relics, "Relics", 8).transform());
    engine::Button& tap = root.addComponent<engine::Button>();
    engine::Ref<ItemStageInfo> ref(cell);
    tap.onClick().add(ref, &ItemStageInfo::onClick);
  }, ui);
  engine::Resources::registerTemplate(stageRelicPath, [](engine::SceneObject& root) {
    RectTransform& rect = *engine::rectOf(root);
    rect.setSizeDelta({60, 60});
    ILvStageRelic& relic = root.addComponent<ILvStageRelic>();
    relic.icon = engine::Ref<engine::Image>(engine::ui::image(rect, "Icon", Palette::relic, {50, 50}));
    // Starts hidden, so a relic cell shows as not collected until its component says otherwise.
    relic.markCollected = marker(rect, "Collected", {24, 24}, false);
  }, ui);
}

void registerNickname() {
  PopupTemplate::registerPopup<PopupNickName>({}, [](PopupNickName& popup) {
    RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::nicknameTitle, {900, 640});
    RectTransform& field = Widgets::panel(panel, "Input", {700, 110}, {0, 60}, Palette::tab);
    engine::InputField& input = field.object().addComponent<engine::InputField>();
    popup.inputField = engine::Ref<engine::InputField>(input);
    engine::Ref<PopupNickName> ref(popup);
    // The input's signal passes the new text, but onInputValueChanged takes no argument, so a
    // lambda drops it. It tests the Ref first, since the field's signal could otherwise call a
    // popup that is gone.
    input.onValueChanged().add([ref](const std::string&) {
      if (ref) ref->onInputValueChanged();
    });
    // Holds the label's object, so the whole message can be switched on and off. It is made active
    // here; hiding it is left to the popup.
    popup.notiInvalid = engine::Ref<engine::SceneObject>(
        Widgets::label(panel, "Invalid", Texts::nicknameInvalid, {0, -50}, 30, {820, 60}, Palette::defeat).object());
    button(panel, "ButtonSave", Texts::nicknameSave, {0, -210}, {300, 130}, Palette::buttonGo)
        .onClick()
        .add(ref, &PopupNickName::onClickButtonSave);
  });
}

void registerLoading() {
  PopupTemplate::registerPopup<PopupLoading>({}, [](PopupLoading& popup) {
    RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {800, 240});
    popup.textContent = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "Content", "", {0, 0}, 44, {760, 200}));
  });
}

void registerStageListPopup() {
  PopupTemplate::registerPopup<PopupListStage>({}, [](PopupListStage& popup) {
    popup.destroyOnHide = true;
    RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {1000, 900});
    RectTransform& title = Widgets::panel(panel, "GroupTitle", {1000, 130}, {0, 385}, Palette::panelTitle);
    popup.groupTitle = engine::Ref<engine::Transform>(title);
    popup.textTitle = engine::Ref<engine::Text>(label(title, "Title", "", 52, {0, 0}));
    RectTransform& view = Widgets::panel(panel, "List", {1000, 360}, {0, 100}, Palette::bar);
    RectTransform& row = stageCarousel(view, popup.scrollRect);
    popup.scrollChild = engine::Ref<engine::Transform>(row);
    // The same cell template as on the world page, so a change to the cell's layout has to fit
    // both lists.
    popup.itemTemplate = engine::TemplateOf<ItemStageInfo>(engine::Resources::load<engine::Template>(stageCellPath));
    RectTransform& unlock = Widgets::panel(panel, "NodeUnlock", {900, 200}, {0, -250});
    // One node holds two groups that fill the same area: Unlocked as its positive side and Locked
    // as its negative one.
    ItemNode& unlockNode = unlock.object().addComponent<ItemNode>();
    RectTransform& unlocked = engine::ui::fill(unlock, "Unlocked");
    RectTransform& locked = engine::ui::fill(unlock, "Locked");
    unlockNode.itemPositive = engine::Ref<engine::SceneObject>(unlocked.object());
    unlockNode.itemNegative = engine::Ref<engine::SceneObject>(locked.object());
    popup.nodeUnlock = engine::Ref<ItemNode>(unlockNode);
    popup.textLocked = engine::Ref<engine::Text>(Widgets::darkLabel(locked, "TextLocked", "", {0, 0}, 40));
    // The select node sits inside the Unlocked group, so its button is hidden whenever that group
    // is, whatever state the select node is in.
    RectTransform& select = Widgets::panel(unlocked, "NodeSelect", {400, 140});
    ItemNode& selectNode = select.object().addComponent<ItemNode>();
    engine::Button& selectButton = button(select, "ButtonSelect", Texts::stageListSelect, {0, 0}, {300, 130}, Palette::buttonGo);
    selectNode.itemPositive = engine::Ref<engine::SceneObject>(selectButton.object());
    popup.nodeSelect = engine::Ref<ItemNode>(selectNode);
    selectButton.onClick().add(engine::Ref<PopupListStage>(popup), &PopupListStage::onClickButtonSelect);
  });
}

void registerMetaStandIns() {
  PopupTemplate::registerPopup<PopupSelectPlayMode>({}, [](PopupSelectPlayMode& popup) {
    Widgets::popupPanel(popup.transform(), Texts::playModeTitle, {900, 700});
  });
}

}  // namespace

// Sibling order is drawing order here, so the sequence of calls also decides what lies over what:
// background first, then the pager, the research and talent screens, and the bars and controls.
void buildLobbyScene(engine::Scene&) {
  // Called for its effect and not its result: the holder exists before any page is built.
  LobbyResourceHolder::instance();
  SummonRelicMeta::instance();  // the craft test object, off
  RectTransform& canvas = engine::ui::canvas(std::string(Texts::lobbyCanvasName));
  engine::ui::fill(canvas, "Background").object().addComponent<engine::Image>().setColor(Palette::background);
  CanvasLocal& local = canvas.object().addComponent<CanvasLocal>();
  local.raycastBlocker = engine::Ref<engine::SceneObject>(engine::ui::fill(canvas, "RaycastBlocker").object());
  buildPager(canvas);
  // The research and talent screens, shown over the pager from the hero page.
  ResearchTalentBuild::buildPageResearch(canvas);
  ResearchTalentBuild::buildPageTalent(canvas);
  // Built after the research and talent screens, so the bar with its counters is drawn over them
  // as well as over the pager.
  buildTopBar(canvas);
  EntranceBuild::buildLobbyControls(canvas);
  // Last, so its steps find the pager and the pages set up when they run.
  if (startupQueueOn) StartupMeta::addComponents(*engine::SceneObject::create(std::string(Texts::lobbyStartupQueueName)));
}

// Call it before the lobby scene is loaded. The setting is shared by the whole process and stays
// until it is set again, so a test that turns it off affects the lobbies built after it.
void setLobbyStartupQueue(bool on) { startupQueueOn = on; }
bool lobbyStartupQueue() { return startupQueueOn; }

void registerLobby() {
  registerStageCell();
  registerNickname();
  registerLoading();
  registerStageListPopup();
  registerTravel();
  registerMetaStandIns();
  PreviewModels::registerTemplates();
  // Only stores the builder under the scene's name; the lobby is built when the scene is loaded.
  // By then the cell and relic templates that buildLobbyScene loads by path are registered.
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_LOBBY), &buildLobbyScene);
}

}  // namespace game
