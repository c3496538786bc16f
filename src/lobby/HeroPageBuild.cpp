/*
 * Builds the hero page, its reward rows and equipment slots, and the hero info popup in code, and
 * registers builders for the pieces made from templates. Small helpers make labels, markers,
 * buttons and sliders; the larger builders place them and store Refs to them in the fields of the
 * page's components. registerTemplates ties builders to resource paths, and fillPageHero loads its
 * row and hero templates by those same paths. Clicks go to the components through Refs that are
 * tested at the press.
 */
#include "lobby/HeroPageBuild.h"

#include <string>
#include <string_view>

#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "data/HeroProgressData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/HeroAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonGraphic.h"
#include "engine/world/TrailRenderer.h"
#include "lobby/HeroSkeletonPreview.h"
#include "lobby/HeroTexts.h"
#include "lobby/ILvHeroEquipment.h"
#include "lobby/IlvHeroTalent.h"
#include "lobby/ItemLobbyHeroEquipment.h"
#include "lobby/ILvLobbyHero.h"
#include "lobby/ILvLobbyHeroCard.h"
#include "lobby/ItemUnlockHero.h"
#include "lobby/ListviewUnlockHero.h"
#include "lobby/PageHero.h"
#include "lobby/PageResearch.h"
#include "lobby/Texts.h"
#include "engine/core/Log.h"
#include "lobby/PageHeroButtonTab.h"
#include "lobby/PageHeroSubHero.h"
#include "lobby/PageHeroTabUpgrade.h"
#include "lobby/UiTitleHeroCount.h"
#include "lobby/PanelEquipment.h"
#include "lobby/PanelTalents.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/UiSliderReservedCard.h"
#include "meta/PopupGuideGold.h"
#include "ui/ButtonControls.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"
#include "ui/Markers.h"
#include "ui/SliderText.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::HeroPageBuild {

namespace {

constexpr engine::Color kPanel = Palette::counter;
constexpr engine::Color kButton = Palette::button;
constexpr engine::Color kMarker = Palette::buttonGo;
/// Texts on the popups' light panels.
constexpr engine::Color kInk = Palette::labelDark;
// Reward widgets made for each ladder row; the spacing in buildItemUnlockHero is worked out for
// three.
constexpr int kRowRewardWidgets = 3;
constexpr int kTalentRows = 5;
// The highest numbers for which registerTemplates makes icon templates: pets 1 to 6, and 1 to 10
// for each of the two weapon kinds. An icon path with a higher number gets no template from here.
constexpr int kPetIconLevels = 6;
constexpr int kWeaponIconLevels = 10;

// Returns the transform it was given, so a call can be passed straight on.
engine::RectTransform& at(engine::RectTransform& r, float x, float y) {
  r.setAnchoredPosition({x, y});
  return r;
}

// The text starts empty; the component that receives the label, or the caller, fills it in later.
engine::Text& label(engine::Transform& parent, std::string name, float x, float y, int size = 40,
                    engine::Color color = Palette::label) {
  return Widgets::label(parent, name, "", {x, y}, size, {600, 80}, color);
}

// A plain 80 by 80 square that stands for a state, such as locked or claimed. Pass active = false
// for a state that must not show before the owning component has decided on it.
engine::Ref<engine::SceneObject> node(engine::Transform& parent, std::string name, float x, float y, bool active = true) {
  engine::RectTransform& r = engine::ui::panel(parent, std::move(name), kMarker, {80, 80});
  at(r, x, y);
  r.object().setActive(active);
  return engine::Ref<engine::SceneObject>(r.object());
}

/// height: taller where the row is drawn scaled down (the ladder's cards).
ButtonText& buttonText(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       float height = Palette::minButtonHeight, float width = 320) {
  engine::RectTransform& r = Widgets::panel(parent, name, {width, height}, {x, y}, kButton);
  ButtonText& b = r.object().addComponent<ButtonText>();
  Widgets::label(r, "Label", text, {}, 40, {width, height}, Palette::labelDark);
  // Wiring comes last, when the label is already a child. Other builders then reach that label
  // through uiText(), to recolour it or to use it as a price text.
  b.wireDefaults();
  return b;
}

SliderText& sliderText(engine::Transform& parent, std::string name, float x, float y) {
  engine::RectTransform& r = Widgets::panel(parent, name, {500, 50}, {x, y}, Palette::track);
  // The Slider and the Progress label are both in place before SliderText is added and wired.
  r.object().addComponent<engine::Slider>();
  Widgets::label(r, "Progress", "", {}, 32, {500, 50});
  SliderText& s = r.object().addComponent<SliderText>();
  s.wireDefaults();
  return s;
}

// Adds a handler without replacing earlier ones. Handlers that reach a component capture a Ref to
// it and test it, so a press after that component is gone does nothing.
template <class F>
void onClick(engine::Button& b, F f) {
  b.onClick().add(std::move(f));
}

void buildHeroPreview(engine::SceneObject& root) {
  auto& preview = root.addComponent<HeroSkeletonPreview>();
  // The graphic sits on a child, and flipXTransform points at that child, so mirroring it leaves
  // the root, and whatever else is placed on the root, as it was.
  engine::Ref<engine::SceneObject> flip = engine::SceneObject::createUi("Flip", &root.transform());
  auto& graphic = flip->addComponent<engine::SkeletonGraphic>();
  preview.skeletonGraphic = engine::Ref<engine::SkeletonGraphic>(graphic);
  preview.flipXTransform = engine::Ref<engine::Transform>(flip->transform());
  preview.animIdle = std::string(Texts::heroPreviewAnimIdle);
  preview.animWalk = std::string(Texts::heroPreviewAnimWalk);
  preview.initFaceDirection = FaceDirection::Right;
}

// One builder serves pet and weapon icons alike; the image gets no sprite here.
void buildEquipmentIcon(engine::SceneObject& root) {
  root.addComponent<engine::Image>();
  engine::Ref<engine::SceneObject> trail = engine::SceneObject::create("Trail", &root.transform());
  trail->addComponent<engine::TrailRenderer>();
}

// Builds one entry of the hero list. The background image has two roles, as the frame and as a
// graphic in the locking tint list, so both fields act on the same colour.
void buildHeroItem(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({900, 200});
  engine::Image& bg = root.addComponent<engine::Image>();
  bg.setColor(kPanel);
  ILvLobbyHero& item = root.addComponent<ILvLobbyHero>();
  item.frame = engine::Ref<engine::Image>(bg);
  item.listTintLockingGraphic.emplace_back(bg);
  item.textName = engine::Ref<engine::Text>(label(root.transform(), "Name", -200, 40));
  engine::Text& level = label(root.transform(), "Level", -380, 40);
  root.addComponent<MarkerManager>();
  root.addComponent<MarkerLevel>().textLevel = engine::Ref<engine::Text>(level);
  // The item and its MarkerAlarm share this one object, so switching it through either shows in
  // both. It starts hidden.
  item.markerAlarm = node(root.transform(), "Alarm", 420, 70, false);
  root.addComponent<MarkerAlarm>().alarm = item.markerAlarm;
  item.markerLocked = node(root.transform(), "Locked", -380, -40, false);
  item.sliderLevel = engine::Ref<SliderText>(sliderText(root.transform(), "Cards", 100, -40));
  item.buttonPrice = node(root.transform(), "Price", 300, -40, false);
  engine::Button& tap = root.addComponent<engine::Button>();
  engine::Ref<ILvLobbyHero> self(item);
  onClick(tap, [self] {
    if (self) self->onClick();
  });
}

// The narrow card form of a hero. Its level text belongs to MarkerLevel and its card count to
// UiSliderReservedCard, so the card component itself holds no level text.
void buildHeroCard(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({260, 360});
  engine::Image& bg = root.addComponent<engine::Image>();
  ILvLobbyHeroCard& card = root.addComponent<ILvLobbyHeroCard>();
  card.frame = engine::Ref<engine::Image>(bg);
  engine::RectTransform& ribbon = engine::ui::panel(root.transform(), "Ribbon", kPanel, {260, 60});
  // The panel helper returns the transform, so its image is looked up on the object; refOrEmpty
  // leaves the field empty if there is none.
  card.ribbon = engine::refOrEmpty(ribbon.object().getComponent<engine::Image>());
  card.textName = engine::Ref<engine::Text>(label(root.transform(), "Name", 0, -120, 32));
  root.addComponent<MarkerManager>();
  root.addComponent<MarkerLevel>().textLevel = engine::Ref<engine::Text>(label(root.transform(), "Level", 0, 150, 32));
  engine::Ref<engine::SceneObject> cards = engine::SceneObject::createUi("Cards", &root.transform());
  auto& slider = cards->addComponent<UiSliderReservedCard>();
  slider.sliderReservedCard = engine::Ref<SliderText>(sliderText(cards->transform(), "Slider", 0, -160));
  card.sliderReservedCard = engine::Ref<UiSliderReservedCard>(slider);
  engine::Button& tap = root.addComponent<engine::Button>();
  engine::Ref<ILvLobbyHeroCard> self(card);
  onClick(tap, [self] {
    if (self) self->onClick();
  });
}

}  // namespace

// Makes a new page object and fills it. A PageHero that already exists can be given to
// fillPageHero directly.
PageHero& buildPageHero(engine::Transform& parent) {
  engine::RectTransform& root = engine::ui::fill(parent, "PageHero");
  root.object().setActive(false);  // wired before its components wake
  PageHero& page = root.object().addComponent<PageHero>();
  fillPageHero(page);
  // Switched on only after fillPageHero has set the fields, so components that wake now find their
  // references in place.
  root.object().setActive(true);
  return page;
}

// Tab names, tab indices and the entries of listTabGroup follow one order: 0 ladder, 1 equipment,
// 2 heroes. A change to that order has to be made in all three places.
void fillPageHero(PageHero& page) {
  engine::RectTransform& root = *engine::rectOf(page.object());

  // Tab bar: ladder, equipment, heroes.
  engine::RectTransform& bar = engine::ui::panel(root, "Tabs", kPanel, {1080, 140});
  at(bar, 0, 545);
  PageHeroButtonTab& tabs = bar.object().addComponent<PageHeroButtonTab>();
  const std::string_view names[] = {Texts::heroTabLadder, Texts::heroTabEquipment, Texts::heroTabHeroes};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -360, 0 and 360, so buttons 320 wide leave 40 between them on the
    // 1080 bar.
    ButtonText& b = buttonText(bar, "Tab" + std::to_string(i), names[i], -360.f + 360.f * static_cast<float>(i), 0);
    tabs.listText.emplace_back(*b.uiText());
    engine::Ref<PageHeroButtonTab> tabsRef(tabs);
    // The index is captured by value, because the loop variable is gone by the time of a press.
    onClick(b, [tabsRef, i] {
      if (tabsRef) tabsRef->onClickTab(i);
    });
  }
  // Placed at the first tab's x with the first tab's name, which matches the ladder group being
  // the one left active below.
  engine::Text& hand = label(bar, "TabHand", -360, -60, 36);
  hand.setText(std::string(names[0]));
  tabs.tabHand = engine::Ref<engine::Text>(hand);
  page.buttonTab = engine::Ref<PageHeroButtonTab>(tabs);

  // Group 0: the unlock ladder.
  engine::RectTransform& ladderGroup = engine::ui::fill(root, "GroupLadder");
  engine::RectTransform& view = engine::ui::panel(ladderGroup, "Ladder", kPanel, {1080, 900});
  at(view, 0, -40);
  ListviewUnlockHero& list = view.object().addComponent<ListviewUnlockHero>();
  engine::RectTransform& content = engine::ui::fill(view, "Content");
  list.setContent(&content);
  list.setVertical(false);
  page.child = engine::Ref<engine::Transform>(engine::ui::fill(content, "Row"));
  page.listviewUnlockHero = engine::Ref<ListviewUnlockHero>(list);
  // This is the path registerTemplates ties to buildItemUnlockHero; the template has to be
  // registered for the page to get its rows.
  page.rowTemplate = engine::Resources::loadTemplate<ItemUnlockHero>(rowTemplatePath);

  // Group 1: the equipment tab.
  engine::RectTransform& equipGroup = engine::ui::fill(root, "GroupEquipment");
  PageHeroTabUpgrade& upgrade = equipGroup.object().addComponent<PageHeroTabUpgrade>();
  engine::RectTransform& holder = engine::ui::panel(equipGroup, "HeroHolder", kPanel, {500, 600});
  holder.setSizeDelta({500, 300});
  at(holder, 0, 290);
  upgrade.heroHolder = engine::Ref<engine::Transform>(holder);
  // Pointers to the fields of upgrade, so the loop can fill them by index. The order here decides
  // the place on screen: melee, ranged and pet above, attack power and log below.
  engine::Ref<ItemLobbyHeroEquipment>* slots[] = {&upgrade.itemMelee, &upgrade.itemRanged, &upgrade.itemPet,
                                                  &upgrade.itemAttackPower, &upgrade.itemLog};
  for (int i = 0; i < 5; ++i) {
    ItemLobbyHeroEquipment& slot = buildEquipmentSlot(equipGroup, "Slot" + std::to_string(i + 1));
    // Three slots to a line: i = 2 gives x = 360, y = -110, while i = 3 starts the lower line at x
    // = -360, y = -500, and i = 4 lands at x = 0. The lower right place stays free.
    at(*engine::rectOf(slot.object()), -360.f + 360.f * static_cast<float>(i % 3), i < 3 ? -110.f : -500.f);
    *slots[i] = engine::Ref<ItemLobbyHeroEquipment>(slot);
  }
  // Groups 1 and 2 are built in full and then switched off, so the page starts with the ladder
  // showing.
  equipGroup.object().setActive(false);

  // Group 2: the hero list and its title.
  engine::RectTransform& heroGroup = engine::ui::fill(root, "GroupHeroes");
  UiTitleHeroCount& title = heroGroup.object().addComponent<UiTitleHeroCount>();
  title.textTitle = engine::Ref<engine::Text>(label(heroGroup, "Title", 0, 430, 48));
  engine::VerticalLayoutGroup& layout = engine::ui::verticalList(heroGroup, "Heroes", 20, {0, 0, 340, 0});
  PageHeroSubHero& sub = heroGroup.object().addComponent<PageHeroSubHero>();
  sub.layoutListHero = engine::Ref<engine::Transform>(layout.transform());
  sub.itemTemplate = engine::Resources::loadTemplate<ILvLobbyHero>(heroItemTemplatePath);
  heroGroup.object().setActive(false);

  // The research and talent screens, shown over the pager; each has its own Close.
  const auto showScreen = [](LobbyPageView* screen, std::string_view what) {
    // current() is asked at the press, not while the page is built, so a screen created later is
    // still found. With no screen the press only logs a warning.
    if (screen) screen->show();
    else engine::log::warning(std::string("Hero page: no ") + std::string(what) + " screen to show");
  };
  // Beside the equipment tab's lower slots and below the ladder, in every tab.
  onClick(buttonText(root, "ButtonResearch", Texts::heroResearchLabel, 255, -600, Palette::minButtonHeight, 200),
          [showScreen] { showScreen(PageResearch::current(), "research"); });
  // About their centres, Research spans x = 155 to 355 and Talents 365 to 535. That clears the
  // slot ending at 150 and stays inside the 540 half width of the tab bar.
  onClick(buttonText(root, "ButtonTalents", Texts::heroTalentsLabel, 450, -600, Palette::minButtonHeight, 170),
          [showScreen] { showScreen(PageTalent::current(), "talent"); });

  // Set before initData below, so the call finds the groups as well as the tab bar.
  page.listTabGroup = {engine::Ref<engine::SceneObject>(ladderGroup.object()),
                       engine::Ref<engine::SceneObject>(equipGroup.object()),
                       engine::Ref<engine::SceneObject>(heroGroup.object())};
  page.initData();  // the tab bar exists now, whether or not the page has woken
}

// Builds one row of the unlock ladder. The hero container and the extra package layer are left
// empty here; the row component gets them as parents to fill.
void buildItemUnlockHero(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({600, 900});
  root.addComponent<engine::Image>().setColor(kPanel);
  ItemUnlockHero& row = root.addComponent<ItemUnlockHero>();
  row.requiredStagePattern = std::string(Texts::heroLadderRequiredStageFormat);
  engine::RectTransform& container = engine::ui::fill(root.transform(), "HeroContainer");
  row.heroContainer = engine::Ref<engine::Transform>(container);
  row.layerExtraPackage = engine::Ref<engine::Transform>(engine::ui::fill(root.transform(), "ExtraPackage"));
  for (int i = 0; i < kRowRewardWidgets; ++i) {
    engine::RectTransform& r = engine::ui::panel(root.transform(), "Reward" + std::to_string(i), kPanel, {150, 150});
    // Centres at x = -180, 0 and 180; widgets 150 wide leave gaps of 30.
    at(r, -180.f + 180.f * static_cast<float>(i), -220);
    ItemResource& item = r.object().addComponent<ItemResource>();
    item.textAmount = engine::Ref<engine::Text>(label(r, "Amount", 0, -50, 36));
    row.listItemResource.emplace_back(item);
  }
  row.nameHero = engine::Ref<engine::Text>(label(root.transform(), "Name", 0, 380, 48));
  row.textRequiredStage = engine::Ref<engine::Text>(label(root.transform(), "RequiredStage", 0, -360));
  row.textPrice = engine::Ref<engine::Text>(label(root.transform(), "Price", 0, -300));
  // The claimed marker, the required stage text and the unlock button share the place at y = -360,
  // so the layout reads well while one of them shows at a time. Only the marker starts hidden.
  row.markerClaimed = node(root.transform(), "Claimed", 0, -360, false);
  ButtonText& buy = buttonText(root.transform(), "ButtonUnlock", Texts::heroLadderBuyLabel, 0, -360, 140);
  row.buttonUnlock = engine::Ref<ButtonText>(buy);
  engine::Ref<ItemUnlockHero> self(row);
  onClick(buy, [self] {
    if (self) self->onClickBuyHero();
  });
}

// Builds a slot and returns its component, so that the caller can position it and keep a Ref to
// it.
ItemLobbyHeroEquipment& buildEquipmentSlot(engine::Transform& parent, std::string name) {
  engine::RectTransform& r = engine::ui::panel(parent, std::move(name), kPanel, {300, 360});
  ItemLobbyHeroEquipment& slot = r.object().addComponent<ItemLobbyHeroEquipment>();
  slot.frame = engine::refOrEmpty(r.object().getComponent<engine::Image>());
  slot.iconHolder = engine::Ref<engine::Transform>(engine::ui::fill(r, "IconHolder", 40));
  slot.textPower = engine::Ref<engine::Text>(label(r, "Power", 0, 80));
  slot.textLevel = engine::Ref<engine::Text>(label(r, "Level", 0, 140));
  r.object().addComponent<MarkerManager>();
  r.object().addComponent<MarkerLockingSingle>().markerLocked = node(r, "Locked", 0, 0, false);
  ButtonText& buy = buttonText(r, "ButtonUpgrade", "", 0, -110);
  // The price is written on the button's own label, which is why the button is created with an
  // empty text.
  slot.textPrice = engine::refOrEmpty(buy.uiText());
  engine::Ref<ItemLobbyHeroEquipment> self(slot);
  onClick(buy, [self] {
    if (self) self->onClickToUpgrade();
  });
  return slot;
}

// Fills the popup from top to bottom: title, stats, preview, card slider and tabs, then two panels
// built in the same area, one for each tab. Both panels are left active here, so which one shows
// is settled by the popup's own components.
void buildPopupHeroInfo(PopupHeroInfo& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {1000, 1640});
  Widgets::panel(panel, "TitleBand", {1000, 160}, {0, 740}, Palette::panelTitle);
  popup.textName = engine::Ref<engine::Text>(label(panel, "Name", -100, 740, 56));
  popup.textLevel = engine::Ref<engine::Text>(label(panel, "Level", 0, 620, 40, kInk));
  popup.textPower = engine::Ref<engine::Text>(label(panel, "Power", 0, 570, 40, kInk));
  popup.textLevelEquipmentAttack = engine::Ref<engine::Text>(label(panel, "StatAttack", -300, 510, 40, kInk));
  popup.textLevelEquipmentDefense = engine::Ref<engine::Text>(label(panel, "StatDefense", 0, 510, 40, kInk));
  popup.textLevelEquipmentHp = engine::Ref<engine::Text>(label(panel, "StatHp", 300, 510, 40, kInk));
  popup.previewHolder = node(panel, "PreviewHolder", 0, 330);
  engine::Ref<engine::SceneObject> slider = engine::SceneObject::createUi("CardSlider", &panel);
  auto& cards = slider->addComponent<UiSliderReservedCard>();
  cards.sliderReservedCard = engine::Ref<SliderText>(sliderText(slider->transform(), "Slider", 0, 180));
  popup.uiSliderReservedCard = engine::Ref<UiSliderReservedCard>(cards);

  engine::Ref<engine::SceneObject> tabsObj = engine::SceneObject::createUi("Tabs", &panel);
  auto& tabs = tabsObj->addComponent<UiButtonTab>();
  popup.uiTab = engine::Ref<UiButtonTab>(tabs);
  for (int i = 0; i < 2; ++i) {
    // Tab 0 (talents) is at x = -170 and tab 1 (stats) at x = 170.
    ButtonText& tab = buttonText(tabsObj->transform(), "Tab" + std::to_string(i),
                                 i == 0 ? Texts::heroTabTalents : Texts::heroTabStats, -170.f + 340.f * static_cast<float>(i), 90);
    ItemNode& n = tab.object().addComponent<ItemNode>();
    // Each tab carries its own Selected marker as the positive state of its ItemNode, so the tab
    // group can mark the chosen button through listButtonTab.
    n.itemPositive = node(tab.transform(), "Selected", 0, -60);
    tabs.listButtonTab.emplace_back(n);
    engine::Ref<UiButtonTab> tabsRef(tabs);
    onClick(tab, [tabsRef, i] {
      if (tabsRef) tabsRef->onClickTab(i);
    });
  }

  // Talents panel.
  engine::Ref<engine::SceneObject> talentsRoot = engine::SceneObject::createUi("PanelTalents", &panel);
  auto& talents = talentsRoot->addComponent<PanelTalents>();
  // The component sits on the very object it names as its root, so switching that root off hides
  // the rows, the price and the button together.
  talents.panelRoot = talentsRoot;
  for (int i = 0; i < kTalentRows; ++i) {
    engine::Ref<engine::SceneObject> rowObj = engine::SceneObject::createUi("Talent" + std::to_string(i), &talentsRoot->transform());
    // Rows run from y = -20 for i = 0 down to y = -460 for i = 4, above the price at -600 and the
    // button at -700. With 110 for each row, a sixth would be at -570 and crowd the price.
    at(*engine::rectOf(*rowObj), 0, -20.f - 110.f * static_cast<float>(i));
    auto& row = rowObj->addComponent<IlvHeroTalent>();
    row.textLevel = engine::Ref<engine::Text>(label(rowObj->transform(), "Level", -380, 0, 40, kInk));
    row.TextInforTalent = engine::Ref<engine::Text>(label(rowObj->transform(), "Info", 80, 0, 32, kInk));
    row.makerLocked = node(rowObj->transform(), "Locked", 420, 0);
    StringFormation text;
    text.content = std::string(Texts::heroTalentDescription);
    // Each row gets its own copy of the description format, so changing one row's text leaves the
    // others alone.
    row.talentText = text;
    talents.listItemTalent.emplace_back(row);
  }
  talents.textPrice = engine::Ref<engine::Text>(label(talentsRoot->transform(), "Price", 0, -600, 40, kInk));
  ButtonText& levelUp = buttonText(talentsRoot->transform(), "ButtonUpgrade", Texts::heroLevelUpLabel, 0, -700);
  talents.buttonUpgrade = engine::Ref<ButtonText>(levelUp);
  engine::Ref<PanelTalents> talentsRef(talents);
  onClick(levelUp, [talentsRef] {
    if (talentsRef) talentsRef->onClickUpgrade();
  });
  popup.panelTalents = engine::Ref<PanelTalents>(talents);

  // Stats panel.
  engine::Ref<engine::SceneObject> statsRoot = engine::SceneObject::createUi("PanelEquipment", &panel);
  auto& stats = statsRoot->addComponent<PanelEquipment>();
  stats.panelRoot = statsRoot;
  // Counts from 1 because the number is also stored as the row's statBuff. The rows land at y =
  // -80, -240 and -400.
  for (int stat = 1; stat <= 3; ++stat) {
    engine::Ref<engine::SceneObject> rowObj = engine::SceneObject::createUi("Stat" + std::to_string(stat), &statsRoot->transform());
    at(*engine::rectOf(*rowObj), 0, 80.f - 160.f * static_cast<float>(stat));
    auto& row = rowObj->addComponent<ILvHeroEquipment>();
    row.statBuff = stat;
    row.textLevel = engine::Ref<engine::Text>(label(rowObj->transform(), "Level", -350, 0, 40, kInk));
    row.textValueBuff = engine::Ref<engine::Text>(label(rowObj->transform(), "Buff", -100, 0, 40, kInk));
    row.textLevelRequireToLevelUp = engine::Ref<engine::Text>(label(rowObj->transform(), "Require", 150, 0, 40, kInk));
    engine::Ref<engine::SceneObject> nodeObj = engine::SceneObject::createUi("Node", &rowObj->transform());
    // Three alternatives in one place: item1 for a stat not owned, item2 for the level-up button,
    // item3 for the maximum. They are all created active, so the row has to choose among them
    // through nodeUpgrade.
    auto& three = nodeObj->addComponent<ItemNode3>();
    three.item1 = node(nodeObj->transform(), "NotOwned", 380, 0);
    ButtonText& one = buttonText(nodeObj->transform(), "LevelUp", Texts::heroStatLevelUpLabel, 380, 0);
    three.item2 = engine::Ref<engine::SceneObject>(one.object());
    three.item3 = node(nodeObj->transform(), "Max", 380, 0);
    // The batch button is a child of the level-up button, so it comes and goes with item2 and
    // needs no state of its own. Its position is relative to that button, 70 below its centre.
    ButtonText& batch = buttonText(one.transform(), "Batch", Texts::heroStatBatchLabel, 0, -70);
    row.nodeUpgrade = engine::Ref<ItemNode3>(three);
    engine::Ref<ILvHeroEquipment> rowRef(row);
    onClick(one, [rowRef] {
      if (rowRef) rowRef->onClickLevelUp();
    });
    onClick(batch, [rowRef] {
      if (rowRef) rowRef->onClickBatchLevelUp();
    });
    stats.listILvEquipment.emplace_back(row);
  }
  popup.panelEquipment = engine::Ref<PanelEquipment>(stats);

  ButtonText& upgrade = buttonText(panel, "ButtonLevelUp", Texts::heroLevelUpLabel, 250, 90);
  popup.buttonUpgrade = engine::Ref<ButtonText>(upgrade);
  ButtonText& close = buttonText(panel, "ButtonClose", Texts::heroCloseLabel, 320, 740);
  // buttonText gives every button the same panel colour and a dark label, so Close is recoloured
  // afterwards: first its panel, then its text.
  close.object().getComponent<engine::Image>()->setColor(Palette::buttonBack);
  if (engine::Text* text = close.uiText()) text->setColor(Palette::label);
  engine::Ref<PopupHeroInfo> self(popup);
  onClick(upgrade, [self] {
    if (self) self->onClickButtonUpgrade();
  });
  onClick(close, [self] {
    if (self) self->Close();
  });
}

void buildPopupGuideGold(PopupGuideGold& popup) { PopupGuideGold::buildTemplate(popup); }

// Must run before the templates are asked for by path. All of them are registered as UI templates.
void registerTemplates() {
  engine::Resources::registerTemplate(rowTemplatePath, buildItemUnlockHero, {.ui = true});
  engine::Resources::registerTemplate(heroItemTemplatePath, buildHeroItem, {.ui = true});
  engine::Resources::registerTemplate(heroCardTemplatePath, buildHeroCard, {.ui = true});
  // Hero previews depend on the loaded content: without it none are registered, though the other
  // templates still are. Null entries in the hero list are skipped.
  if (auto content = ContentLoader::content())
    for (const auto& hero : content->listHero)
      if (hero)
        engine::Resources::registerTemplate(
            ResourceLoader::joinPath({ResourcePaths::heroSkeletalPreviews, std::to_string(hero->id())}), buildHeroPreview,
            {.ui = true});
  // Paths end in a number counted from 1, with the upper bound included, so pets get six
  // templates.
  for (int n = 1; n <= kPetIconLevels; ++n)
    engine::Resources::registerTemplate(
        ResourceLoader::joinPath({Texts::equipmentIconRoot, Texts::equipmentIconPet, std::to_string(n)}), buildEquipmentIcon,
        {.ui = true});
  // Two kinds with ten numbers each make twenty templates, all sharing one builder; the kind and
  // the number differ only in the path.
  for (std::string_view kind : {Texts::equipmentIconMelee, Texts::equipmentIconRanged})
    for (int n = 1; n <= kWeaponIconLevels; ++n)
      engine::Resources::registerTemplate(
          ResourceLoader::joinPath({Texts::equipmentIconRoot, Texts::equipmentIconEquipment, Texts::equipmentIconWeapon, kind,
                                    std::to_string(n)}),
          buildEquipmentIcon, {.ui = true});
}

}  // namespace game::HeroPageBuild
