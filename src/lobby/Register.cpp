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
#include "lobby/PageWorld.h"
#include "lobby/PopupTravel.h"
#include "lobby/Texts.h"
#include "meta/Texts.h"
#include "lobby/UiLobbyListStage.h"
#include "lobby/UiUserProfile.h"
#include "meta/BuildTutorials.h"
#include "meta/MetaBlackMarket.h"
#include "meta/MetaTravel.h"
#include "meta/StaminaMarketTemplates.h"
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

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr float kWidth = LobbyMainPanel::DESIGN_WIDTH;
constexpr float kTopBarHeight = 160;
constexpr float kTabBarHeight = 200;
constexpr float kPageHeight = LobbyMainPanel::DESIGN_HEIGHT - kTopBarHeight - kTabBarHeight;
constexpr float kCellWidth = 320;
constexpr engine::Color kBarColor{0.12f, 0.14f, 0.2f, 1};
constexpr engine::Color kPageColor{0.2f, 0.3f, 0.42f, 1};
constexpr engine::Color kTabColor{0.26f, 0.3f, 0.4f, 1};
constexpr engine::Color kHandColor{0.95f, 0.78f, 0.25f, 1};
constexpr engine::Color kButtonColor{0.95f, 0.78f, 0.25f, 1};
constexpr engine::Color kMarkerColor{1, 1, 1, 0.6f};

constexpr const char* stageCellPath = "Lobby/ItemStageInfo";
constexpr const char* stageRelicPath = "Lobby/ILvStageRelic";

RectTransform& place(RectTransform& rect, Vector2 position) {
  rect.setAnchoredPosition(position);
  return rect;
}

engine::Ref<engine::SceneObject> marker(RectTransform& parent, std::string name, Vector2 size, bool active) {
  engine::Image& image = engine::ui::image(parent, std::move(name), kMarkerColor, size);
  image.object().setActive(active);
  return engine::Ref<engine::SceneObject>(image.object());
}

template <class C>
C& counter(RectTransform& bar, std::string name, float x) {
  RectTransform& panel = place(engine::ui::panel(bar, std::move(name), kTabColor, {110, 70}), {x, 0});
  C& c = panel.object().addComponent<C>();
  c.textValue = engine::Ref<engine::Text>(engine::ui::text(panel, "Value", "0", 32, engine::TextAnchor::MiddleCenter, {110, 70}));
  return c;
}

template <class C>
void tappable(C& c) {
  engine::Button& button = c.object().template addComponent<engine::Button>();
  engine::Ref<C> ref(c);
  button.onClick().add([ref] {
    if (ref) ref->onClick();
  });
}

void buildTopBar(RectTransform& canvas) {
  RectTransform& bar = engine::ui::panel(canvas, "TopBar", kBarColor, {kWidth, kTopBarHeight});
  bar.setAnchors({0.5f, 1}, {0.5f, 1});
  bar.setPivot({0.5f, 1});
  bar.setAnchoredPosition({0, 0});

  RectTransform& badge = place(engine::ui::panel(bar, "UserProfile", kTabColor, {150, 130}), {-460, 0});
  UiUserProfile& profile = badge.object().addComponent<UiUserProfile>();
  profile.textLevel = engine::Ref<engine::Text>(engine::ui::text(badge, "Level", "1", 48, engine::TextAnchor::MiddleCenter, {150, 80}));
  RectTransform& slider = place(engine::ui::panel(badge, "Bar", kHandColor, {140, 20}), {0, -50});
  SliderText& sliderText = slider.object().addComponent<SliderText>();
  sliderText.textProgress = engine::Ref<engine::Text>(engine::ui::text(slider, "Progress", "", 20, engine::TextAnchor::MiddleCenter, {140, 20}));
  profile.sliderLevel = engine::Ref<SliderText>(sliderText);
  tappable(profile);

  tappable(counter<UiResourceBigCoin>(bar, "Gold", -300));
  tappable(counter<UiResourceDiamond>(bar, "Diamond", -180));
  counter<UiResourceGoldenKey>(bar, "GoldenKey", -60);
  counter<UiResourceMagicRune>(bar, "MagicRune", 60);
  counter<UiResourceTimeRune>(bar, "TimeRune", 180);
  counter<UiResourceRedBean>(bar, "RedBean", 300);
  counter<UiResourceUndo>(bar, "Undo", 420);
  RectTransform& lower = place(engine::ui::panel(bar, "LowerRow", kBarColor, {kWidth, 0}), {0, -60});
  tappable(counter<UiResourceStamina>(lower, "Stamina", -300));
  engine::Button& settings =
      engine::ui::button(lower, std::string(Texts::lobbySettingsButtonName), Texts::lobbySettingsLabel, {200, 70}, kButtonColor);
  place(*engine::rectOf(settings.object()), {260, 0});
  UiButtonSetting& setting = settings.object().addComponent<UiButtonSetting>();
  settings.onClick().add(engine::Ref<UiButtonSetting>(setting), &UiButtonSetting::onClickButtonSettingLobby);
  counter<UiResourceNextLevel>(lower, "NextLevel", 420);
}

engine::Text& label(RectTransform& parent, std::string name, std::string_view content, int size, Vector2 position,
                   Vector2 box = {900, 80}) {
  engine::Text& text = engine::ui::text(parent, std::move(name), content, size, engine::TextAnchor::MiddleCenter, box);
  place(*engine::rectOf(text.object()), position);
  return text;
}

engine::Button& button(RectTransform& parent, std::string name, std::string_view text, Vector2 position,
                       Vector2 size = {300, 120}) {
  engine::Button& b = engine::ui::button(parent, std::move(name), text, size, kButtonColor);
  place(*engine::rectOf(b.object()), position);
  return b;
}

/// A horizontal stage carousel on view; its cells go under the returned row.
RectTransform& stageCarousel(RectTransform& view, engine::Ref<ScrollIntListStageCtrl>& list) {
  ScrollIntListStageCtrl& scroll = view.object().addComponent<ScrollIntListStageCtrl>();
  RectTransform& content = engine::ui::fill(view, "Content");
  scroll.setContent(&content);
  scroll.setVertical(false);
  RectTransform& row = engine::ui::fill(content, "Row");
  scroll.mScrollChild = engine::Ref<RectTransform>(row);
  list = engine::Ref<ScrollIntListStageCtrl>(scroll);
  return row;
}

/// The world page's stage list, its arrows and title line.
void buildStageList(RectTransform& page) {
  RectTransform& view = place(engine::ui::panel(page, "ListStage", kBarColor, {kWidth, 360}), {0, 420});
  UiLobbyListStage& list = page.object().addComponent<UiLobbyListStage>();
  RectTransform& row = stageCarousel(view, list.scrollRect);
  list.scrollChild = engine::Ref<engine::Transform>(row);
  list.itemTemplate = engine::TemplateOf<ItemStageInfo>(engine::Resources::load<engine::Template>(stageCellPath));
  list.stageRelicTemplate = engine::TemplateOf<ILvStageRelic>(engine::Resources::load<engine::Template>(stageRelicPath));
  list.textStageName = engine::Ref<engine::Text>(label(page, "StageTitle", "", 52, {0, 660}));
  engine::Button& left = button(page, "ArrowLeft", "<", {-470, 420}, {100, 160});
  engine::Button& right = button(page, "ArrowRight", ">", {470, 420}, {100, 160});
  list.arrowLeft = engine::Ref<engine::SceneObject>(left.object());
  list.arrowRight = engine::Ref<engine::SceneObject>(right.object());
  engine::Ref<UiLobbyListStage> ref(list);
  left.onClick().add(ref, &UiLobbyListStage::onClickButtonArrowLeft);
  right.onClick().add(ref, &UiLobbyListStage::onClickButtonArrowRight);
}

/// The battleground preview: tree places round the middle, the ground, the home, hero and weapon.
void buildPreview(RectTransform& page) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create("BattleGroundPreviewer", &page);
  root->setActive(false);
  PageBattleGroundPreviewer& preview = root->addComponent<PageBattleGroundPreviewer>();
  for (int i = 0; i < 6; ++i) {
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::create("Tree" + std::to_string(i), &root->transform());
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
  auto material = std::make_shared<engine::Material>();
  material->setName("Water");
  tiling.waterMat = material;
  water->addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
  root->setActive(true);
}

/// The black market's entrance: the button (hidden outside an opening) with its time left, and the
/// entrance beside it, which must stay active while the button is hidden.
void buildBlackMarketEntrance(RectTransform& page) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("BlackMarket", &page);
  place(*engine::rectOf(*holder), {380, -80});
  MetaBlackMarket& entrance = holder->addComponent<MetaBlackMarket>();
  engine::Button& open = button(*engine::rectOf(*holder), std::string(Texts::blackMarketButtonName),
                                Texts::blackMarketButtonLabel, {0, 0}, {260, 130});
  entrance.buttonBlackMarket = engine::Ref<engine::SceneObject>(open.object());
  entrance.textTimeLeft = engine::Ref<engine::Text>(
      label(*engine::rectOf(open.object()), std::string(Texts::blackMarketTimeLeftName), "", 32, {0, -95}, {260, 50}));
  open.onClick().add(engine::Ref<MetaBlackMarket>(entrance), &MetaBlackMarket::onClick);
}

void buildWorldPage(RectTransform& page) {
  buildStageList(page);
  buildPreview(page);
  engine::Button& play = button(page, "ButtonPlay", Texts::lobbyPlayLabel, {0, -520}, {420, 160});
  play.object().addComponent<ButtonPlay>();
  engine::Button& nightmare = button(page, "ButtonNightmare", Texts::lobbyNightmareLabel, {330, -520}, {200, 120});
  nightmare.object().addComponent<ButtonNightmare>();
  engine::Button& travel = button(page, "ButtonTravel", Texts::lobbyTravelLabel, {-380, -300}, {240, 110});
  travel.object().addComponent<MetaTravel>();
  engine::Button& modes = button(page, "ButtonPlayMode", Texts::lobbyPlayModeLabel, {380, -300}, {240, 110});
  modes.object().addComponent<UiButtonSelectPlayMode>();
  buildBlackMarketEntrance(page);
  if (UiLobbyListStage* list = page.object().getComponent<UiLobbyListStage>())
    list->buttonPlay = engine::Ref<engine::SceneObject>(play.object());
}

/// A page of the pager: a cell-wide panel at its place along the content.
template <class P>
P& buildPage(RectTransform& content, int index) {
  RectTransform& rect = engine::ui::panel(content, std::string("Page") + std::string(Texts::lobbyPageTitles[index]),
                                          kPageColor, {kWidth, 0});
  rect.setAnchors({0, 0}, {0, 1});
  rect.setAnchoredPosition({kWidth * (static_cast<float>(index) + 0.5f), 0});
  label(rect, "Title", Texts::lobbyPageTitles[index], 64, {0, kPageHeight / 2 - 80});
  return rect.object().addComponent<P>();
}

engine::Ref<MusicPlayer> musicPlayer(engine::Transform& parent, std::string name) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::move(name), &parent);
  obj->addComponent<engine::AudioSource>();
  MusicPlayer& player = obj->addComponent<MusicPlayer>();
  player.playManually = true;
  player.soundBuilder.loop = true;
  return engine::Ref<MusicPlayer>(player);
}

void buildPager(RectTransform& canvas) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create(std::string(Texts::lobbyPanelName), &canvas);
  root->setActive(false);
  LobbyMainPanel& pager = root->addComponent<LobbyMainPanel>();
  root->addComponent<MetaTutorialCraftBuilding>();

  RectTransform& view = engine::ui::panel(canvas, "PageView", kBarColor, {kWidth, kPageHeight});
  view.setAnchoredPosition({0, (kTabBarHeight - kTopBarHeight) / 2});
  view.object().transform().setParent(&root->transform(), false);
  ScrollRectBase& scroll = view.object().addComponent<ScrollRectBase>();
  RectTransform& content = engine::ui::fill(view, "Content");
  content.setPivot({0, 0.5f});
  scroll.setContent(&content);
  scroll.setVertical(false);
  scroll.UseWhole = true;
  pager.scrollView = engine::Ref<ScrollRectBase>(scroll);
  pager.cellMatch = engine::Ref<RectTransform>(view);

  pager.pageViews.push_back(engine::Ref<LobbyPageView>(buildPage<LobbyPageView>(content, LobbyMainPanel::PAGE_SHOP_INDEX)));
  PageHero& hero = buildPage<PageHero>(content, LobbyMainPanel::PAGE_HERO_INDEX);
  HeroPageBuild::fillPageHero(hero);
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(hero));
  PageWorld& world = buildPage<PageWorld>(content, LobbyMainPanel::PAGE_WORLD_INDEX);
  buildWorldPage(*engine::rectOf(world.object()));
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(world));
  PageBuild& build = buildPage<PageBuild>(content, LobbyMainPanel::PAGE_BUILD_INDEX);
  PageBuild::buildInto(build);
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(build));
  pager.pageViews.push_back(engine::Ref<LobbyPageView>(buildPage<LobbyPageView>(content, LobbyMainPanel::PAGE_RELIC_INDEX)));

  RectTransform& bar = engine::ui::panel(canvas, "TabBar", kBarColor, {kWidth, kTabBarHeight});
  bar.setAnchors({0.5f, 0}, {0.5f, 0});
  bar.setPivot({0.5f, 0});
  bar.setAnchoredPosition({0, 0});
  bar.object().transform().setParent(&root->transform(), false);
  RectTransform& hand = engine::ui::panel(bar, "Hand", kHandColor, {kWidth / 5, 12});
  hand.setAnchoredPosition({0, -kTabBarHeight / 2 + 6});
  pager.scrollBarHand = engine::Ref<RectTransform>(hand);
  for (int i = 0; i < 5; ++i) {
    engine::Button& tab = engine::ui::button(bar, std::string("Tab") + std::string(Texts::lobbyPageTitles[i]),
                                             Texts::lobbyPageTitles[i], {kWidth / 5, kTabBarHeight - 20}, kTabColor);
    LobbyPageScrollbarItem& item = tab.object().addComponent<LobbyPageScrollbarItem>();
    item.buttonClick = engine::Ref<engine::Button>(tab);
    item.scaler = engine::Ref<engine::Transform>(tab.transform());
    if (engine::Text* text = tab.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
      item.textPageLabel = engine::Ref<engine::Text>(*text);
    item.iconLocked = marker(*engine::rectOf(tab.object()), "Locked", {40, 40}, false);
    item.fx = marker(*engine::rectOf(tab.object()), "Fx", {kWidth / 5, 8}, false);
    pager.scrollBarItems.push_back(engine::Ref<LobbyPageScrollbarItem>(item));
  }
  pager.bgmHero = musicPlayer(root->transform(), "BgmHero");
  pager.bgmBattle = musicPlayer(root->transform(), "BgmBattle");
  pager.bgmBuild = musicPlayer(root->transform(), "BgmBuild");
  root->setActive(true);
}

// ---- Templates ----------------------------------------------------------------------------------

void registerStageCell() {
  engine::TemplateOptions ui;
  ui.ui = true;
  engine::Resources::registerTemplate(stageCellPath, [](engine::SceneObject& root) {
    RectTransform& rect = *engine::rectOf(root);
    rect.setSizeDelta({kCellWidth, 320});
    ItemStageInfo& cell = root.addComponent<ItemStageInfo>();
    cell.icon = engine::Ref<engine::Image>(engine::ui::image(rect, "Icon", {1, 1, 1, 1}, {260, 200}));
    cell.textStageName = engine::Ref<engine::Text>(label(rect, "Name", "", 36, {0, -130}, {300, 50}));
    cell.markerLocked = marker(rect, "Locked", {80, 80}, false);
    cell.markerSelected = marker(rect, "Selected", {kCellWidth, 12}, false);
    cell.layoutListRelic = engine::Ref<engine::Transform>(engine::ui::horizontalList(rect, "Relics", 8).transform());
    engine::Button& tap = root.addComponent<engine::Button>();
    engine::Ref<ItemStageInfo> ref(cell);
    tap.onClick().add(ref, &ItemStageInfo::onClick);
  }, ui);
  engine::Resources::registerTemplate(stageRelicPath, [](engine::SceneObject& root) {
    RectTransform& rect = *engine::rectOf(root);
    rect.setSizeDelta({60, 60});
    ILvStageRelic& relic = root.addComponent<ILvStageRelic>();
    relic.icon = engine::Ref<engine::Image>(engine::ui::image(rect, "Icon", {1, 1, 1, 1}, {60, 60}));
    relic.markCollected = marker(rect, "Collected", {24, 24}, false);
  }, ui);
}

void registerNickname() {
  PopupTemplate::registerPopup<PopupNickName>({}, [](PopupNickName& popup) {
    RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kBarColor, {900, 600});
    label(panel, "Title", Texts::nicknameTitle, 56, {0, 220});
    RectTransform& field = place(engine::ui::panel(panel, "Input", kTabColor, {700, 100}), {0, 60});
    engine::InputField& input = field.object().addComponent<engine::InputField>();
    popup.inputField = engine::Ref<engine::InputField>(input);
    engine::Ref<PopupNickName> ref(popup);
    input.onValueChanged().add([ref](const std::string&) {
      if (ref) ref->onInputValueChanged();
    });
    popup.notiInvalid = engine::Ref<engine::SceneObject>(label(panel, "Invalid", Texts::nicknameInvalid, 30, {0, -40}).object());
    button(panel, "ButtonSave", Texts::nicknameSave, {0, -200}).onClick().add(ref, &PopupNickName::onClickButtonSave);
  });
}

void registerLoading() {
  PopupTemplate::registerPopup<PopupLoading>({}, [](PopupLoading& popup) {
    RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kBarColor, {800, 240});
    popup.textContent = engine::Ref<engine::Text>(label(panel, "Content", "", 44, {0, 0}, {760, 200}));
  });
}

void registerStageListPopup() {
  PopupTemplate::registerPopup<PopupListStage>({}, [](PopupListStage& popup) {
    popup.destroyOnHide = true;
    RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kBarColor, {1000, 900});
    RectTransform& title = place(engine::ui::panel(panel, "GroupTitle", kBarColor, {900, 100}), {0, 380});
    popup.groupTitle = engine::Ref<engine::Transform>(title);
    popup.textTitle = engine::Ref<engine::Text>(label(title, "Title", "", 52, {0, 0}));
    RectTransform& view = place(engine::ui::panel(panel, "List", kTabColor, {1000, 360}), {0, 100});
    RectTransform& row = stageCarousel(view, popup.scrollRect);
    popup.scrollChild = engine::Ref<engine::Transform>(row);
    popup.itemTemplate = engine::TemplateOf<ItemStageInfo>(engine::Resources::load<engine::Template>(stageCellPath));
    RectTransform& unlock = place(engine::ui::panel(panel, "NodeUnlock", kBarColor, {900, 200}), {0, -250});
    ItemNode& unlockNode = unlock.object().addComponent<ItemNode>();
    RectTransform& unlocked = engine::ui::fill(unlock, "Unlocked");
    RectTransform& locked = engine::ui::fill(unlock, "Locked");
    unlockNode.itemPositive = engine::Ref<engine::SceneObject>(unlocked.object());
    unlockNode.itemNegative = engine::Ref<engine::SceneObject>(locked.object());
    popup.nodeUnlock = engine::Ref<ItemNode>(unlockNode);
    popup.textLocked = engine::Ref<engine::Text>(label(locked, "TextLocked", "", 40, {0, 0}));
    RectTransform& select = place(engine::ui::panel(unlocked, "NodeSelect", kBarColor, {400, 140}), {0, 0});
    ItemNode& selectNode = select.object().addComponent<ItemNode>();
    engine::Button& selectButton = button(select, "ButtonSelect", Texts::stageListSelect, {0, 0});
    selectNode.itemPositive = engine::Ref<engine::SceneObject>(selectButton.object());
    popup.nodeSelect = engine::Ref<ItemNode>(selectNode);
    selectButton.onClick().add(engine::Ref<PopupListStage>(popup), &PopupListStage::onClickButtonSelect);
  });
}

void registerMetaStandIns() {
  PopupListPackageReward::registerTemplates();
  registerMetaStaminaMarket();
  PopupTemplate::registerPopup<PopupSelectPlayMode>({}, [](PopupSelectPlayMode& popup) {
    engine::ui::panel(popup.transform(), "Panel", kBarColor, {900, 700});
  });
}

}  // namespace

void buildLobbyScene(engine::Scene&) {
  LobbyResourceHolder::instance();
  RectTransform& canvas = engine::ui::canvas(std::string(Texts::lobbyCanvasName));
  CanvasLocal& local = canvas.object().addComponent<CanvasLocal>();
  local.raycastBlocker = engine::Ref<engine::SceneObject>(engine::ui::fill(canvas, "RaycastBlocker").object());
  buildPager(canvas);
  buildTopBar(canvas);
}

void registerLobby() {
  registerStageCell();
  registerNickname();
  registerLoading();
  registerStageListPopup();
  registerTravel();
  registerMetaStandIns();
  PreviewModels::registerTemplates();
  engine::SceneManager::registerScene(std::string(SceneTransition::SCENE_LOBBY), &buildLobbyScene);
}

}  // namespace game
