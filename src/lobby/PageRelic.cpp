/*
 * Builds the relic page in code: a row of equipped slots, a scrolling list grouped by grade, a
 * craft row and a selected-relic panel, plus the relic cell and three popups. PageRelic::build
 * creates the page inactive, buildInto derives the row positions from its height and wires the
 * parts, and only then is the page switched on. The builders put references to their widgets into
 * fields of the lobby components, and taps call those components' methods. registerTemplates makes
 * the cell loadable under relicCellPath, which the list and the reward popup share.
 */
#include "lobby/PageRelic.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/config/QualityGrade.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/ILvLobbyRelic.h"
#include "lobby/PopupCraftRelicReward.h"
#include "lobby/PopupInfoArtifact.h"
#include "lobby/PopupInfoRelic.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiLobbyEquippedRelic.h"
#include "lobby/UiLobbyListRelic.h"
#include "lobby/UiLobbySelectedRelic.h"
#include "lobby/UiSliderReservedCard.h"
#include "lobby/UiTitleRelicCount.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/SliderText.h"
#include "ui/Texts.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

// Registration, the list and the reward popup all go through this one constant, so the cell they
// load is the one registered.
constexpr const char* relicCellPath = "Lobby/ILvLobbyRelic";
constexpr float kPageWidth = 1080;
constexpr Vector2 kCellSize{190, 250};
// Five cells and four gaps take 5 * 190 + 4 * 12 = 998, and 1018 with the grid's padding, which
// fits the group's width of 1040. A wider cell or a sixth column would not fit.
constexpr int kColumns = 5;
/// The page's rows from its top edge down: the title (the pager's), the equipped slots, the list,
/// and the craft row on the bottom edge.
constexpr float kSlotRowHeight = 170;
constexpr float kCraftRowHeight = 150;

// Vertical positions of the page's rows, measured from the page's centre with y pointing up. The
// members are initialised in declaration order and later ones read earlier ones, so top must stay
// first and listTop must stay before listHeight.
struct PageRows {
  float top;          // the page's top edge, from its centre
  float slotsY;       // the equipped row's centre
  float listTop;      // the list's top edge
  float listHeight;
  float craftY;       // the craft row's centre

  // For a page 1920 high, top is 960, slotsY 735, listTop 640, listHeight 1430 and craftY -875.
  // The slot row then spans 820 to 650, the list 640 to -790 and the craft row -800 to -950, which
  // leaves gaps of 10 between the rows and under the last one.
  explicit PageRows(float pageHeight)
      : top(pageHeight / 2),
        slotsY(top - 140 - kSlotRowHeight / 2),
        listTop(top - 150 - kSlotRowHeight),
        listHeight(listTop + pageHeight / 2 - kCraftRowHeight - 20),
        craftY(-pageHeight / 2 + kCraftRowHeight / 2 + 10) {}
};

// Moves the rect and returns the same one, so the call can be used inside a larger expression.
RectTransform& at(RectTransform& r, float x, float y) {
  r.setAnchoredPosition({x, y});
  return r;
}

/// A white line, on the page's dark ground and the cells' dark faces.
engine::Text& label(engine::Transform& parent, std::string name, std::string_view content, float x, float y,
                    int size = Palette::minFontSize, Vector2 box = {600, 60}) {
  return Widgets::label(parent, name, content, {x, y}, size, box);
}

/// A dark line, on a popup's light panel.
engine::Text& darkLabel(engine::Transform& parent, std::string name, std::string_view content, float x, float y,
                        int size = Palette::textSize, Vector2 box = {800, 70}) {
  return Widgets::darkLabel(parent, name, content, {x, y}, size, box);
}

engine::Button& button(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {300, 130}, engine::Color color = Palette::button) {
  return Widgets::button(parent, name, text, {x, y}, size, color);
}

// A button with room for a second line: the label sits 20 above the centre, and the artifact popup
// puts its cost line below it. wireDefaults comes after the label is in place.
ButtonText& buttonText(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {340, 150}) {
  RectTransform& r = Widgets::panel(parent, name, size, {x, y}, Palette::button);
  ButtonText& b = r.object().addComponent<ButtonText>();
  Widgets::darkLabel(r, "Label", text, {0, 20}, Palette::textSize, {size.x, 60});
  b.wireDefaults();
  return b;
}

// A small coloured panel that a component can switch on and off. It takes no raycasts, so a tap on
// it reaches whatever lies beneath. The panel must carry an Image, which is used here without a
// check.
engine::Ref<engine::SceneObject> marker(engine::Transform& parent, std::string name, float x, float y, Vector2 size,
                                        bool active, engine::Color color = Palette::buttonGo) {
  RectTransform& r = Widgets::panel(parent, name, size, {x, y}, color);
  r.object().getComponent<engine::Image>()->setRaycastTarget(false);
  r.object().setActive(active);
  return engine::Ref<engine::SceneObject>(r.object());
}

// A card progress bar under a holder of its own. The holder carries the position and the
// UiSliderReservedCard, while the bar inside stays centred on it, so moving or hiding the holder
// takes the whole bar along.
UiSliderReservedCard& cardBar(engine::Transform& parent, float x, float y, float width) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("Cards", &parent);
  at(*engine::rectOf(*holder), x, y);
  RectTransform& r = Widgets::panel(holder->transform(), "Slider", {width, 40}, {}, Palette::track);
  r.object().addComponent<engine::Slider>();
  Widgets::label(r, "Progress", "", {}, Palette::minFontSize, {width, 40}).setRaycastTarget(false);
  // Added after the Slider and the Progress text, so both exist when wireDefaults runs.
  SliderText& slider = r.object().addComponent<SliderText>();
  slider.wireDefaults();
  UiSliderReservedCard& bar = holder->addComponent<UiSliderReservedCard>();
  bar.sliderReservedCard = engine::Ref<SliderText>(slider);
  return bar;
}

// Binds a tap to a member function of target. The handler keeps a Ref rather than a plain
// reference, so a tap that comes after the target was destroyed does nothing. T is deduced from
// target, so f has to be callable on that type without arguments.
template <class T, class F>
void onClick(engine::Button& b, T& target, F f) {
  engine::Ref<T> self(target);
  b.onClick().add([self, f] {
    if (T* t = self.get()) (t->*f)();
  });
}

// ---- the relic cell ----

/// The cell: a grade frame (grey while not owned) round a dark face with the icon, name, level,
/// card bar and markers.
void buildRelicCell(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta(kCellSize);
  // The frame fills the whole cell and the face is inset by 8, so what remains visible of the
  // frame is a border of that width. It starts in the grey of a relic not owned.
  engine::Image& frame = root.addComponent<engine::Image>();
  frame.setColor(Palette::buttonOff);
  engine::ui::fill(root.transform(), "Face", 8).object().addComponent<engine::Image>().setColor(Palette::card);
  ILvLobbyRelic& cell = root.addComponent<ILvLobbyRelic>();
  cell.frameRelic = engine::Ref<engine::Image>(frame);
  engine::Image& icon = engine::ui::image(root.transform(), "Icon", engine::Color::white(), {100, 100});
  at(*engine::rectOf(icon.object()), 0, 20);
  icon.setRaycastTarget(false);
  cell.icon = engine::Ref<engine::Image>(icon);
  // The texts start empty; the cell component gets references to them and to the icon, bar and
  // markers, so whatever it shows goes through these fields.
  cell.textName = engine::Ref<engine::Text>(label(root.transform(), "Name", "", 0, -55, Palette::minFontSize, {180, 40}));
  cell.textLevel = engine::Ref<engine::Text>(label(root.transform(), "Level", "", -35, 95, Palette::minFontSize, {110, 40}));
  cell.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(root.transform(), 0, -98, 170));
  cell.markerUpgradable = marker(root.transform(), "Upgradable", 70, 100, {30, 30}, false);
  // The three state labels share one spot and all start hidden, so no state shows until one of the
  // node's items is switched on.
  engine::Ref<engine::SceneObject> state = engine::SceneObject::createUi("State", &root.transform());
  at(*engine::rectOf(*state), 45, 62);
  ItemNode3& node = state->addComponent<ItemNode3>();
  // Pointers to the node's fields let one loop fill them in order: relicStateLabels[0] goes to
  // item1, [1] to item2 and [2] to item3. Reordering either side would show the wrong word for a
  // state.
  engine::Ref<engine::SceneObject>* slots[] = {&node.item1, &node.item2, &node.item3};
  for (int s = 0; s < 3; ++s) {
    engine::Text& t = Widgets::label(state->transform(), "State" + std::to_string(s), Texts::relicStateLabels[s], {}, Palette::minFontSize,
                                     {90, 40}, Palette::gold);
    t.setRaycastTarget(false);
    t.object().setActive(false);
    *slots[s] = engine::Ref<engine::SceneObject>(t.object());
  }
  cell.relicState = engine::Ref<ItemNode3>(node);
  // The button sits on the root, so the cell as a whole is the tap target, and the frame is the
  // graphic that shows the press.
  engine::Button& tap = root.addComponent<engine::Button>();
  tap.setTargetGraphic(&frame);
  cell.buttonText = engine::Ref<engine::Button>(tap);
  onClick(tap, cell, &ILvLobbyRelic::onClick);
}

// ---- the page's parts ----

/// A grade group: its title line in the grade's colour, then a grid of five columns sized to its
/// cells.
RectTransform& gradeGroup(RectTransform& list, int index) {
  // The index picks both the title and the grade colour, so it must be 0 to 3 and relicGroupTitles
  // must run in the same order as grades, from Common to Legendary.
  const std::string_view name = Texts::relicGroupTitles[index];
  constexpr QualityGrade grades[] = {QualityGrade::Common, QualityGrade::Rare, QualityGrade::Epic, QualityGrade::Legendary};
  // Title and grid are added to the list one after the other, so the vertical layout puts each
  // title directly above its own grid.
  Widgets::label(list, std::string("Title") + std::string(name), name, {}, Palette::textSize, {kPageWidth, 70},
                 Palette::grade(static_cast<int>(grades[index])));
  RectTransform& grid = Widgets::panel(list, std::string("Group") + std::string(name), {kPageWidth - 40, 0}, {}, Palette::bar);
  auto& layout = grid.object().addComponent<engine::GridLayoutGroup>();
  layout.setCellSize(kCellSize);
  layout.setSpacing({12, 12});
  layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, kColumns);
  layout.setChildAlignment(engine::TextAnchor::UpperCenter);
  layout.setPadding({10, 10, 10, 10});
  // The panel is made with height 0 and takes its height from the cells. Seven relics need two
  // rows: 2 * 250 + 12 between them + 20 of padding = 532.
  grid.object().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
  return grid;
}

// Builds the relic list with its scroll view and craft row, and hands it to the page as
// layoutRelic. The holder stays inactive from its creation until the last line, so all fields are
// set by the time the list component starts its life.
void buildList(PageRelic& page, RectTransform& root, const PageRows& rows) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("RelicList", &root);
  holder->setActive(false);  // wired before the list wakes
  UiLobbyListRelic& list = holder->addComponent<UiLobbyListRelic>();
  // Relies on registerTemplates having registered the cell under this path.
  list.relicCellTemplate = engine::Resources::loadTemplate<ILvLobbyRelic>(relicCellPath);

  // Panels are placed by their centre, so half the height is taken off the top edge: on a page
  // 1920 high that is 640 - 715 = -75.
  RectTransform& view = Widgets::panel(holder->transform(), "ListView", {kPageWidth, rows.listHeight},
                                       {0, rows.listTop - rows.listHeight / 2}, Palette::background);
  // Clips the rows that are scrolled out of the view.
  view.object().addComponent<engine::Mask>();
  auto& scroll = view.object().addComponent<engine::ScrollRect>();
  scroll.setHorizontal(false);
  RectTransform& content = engine::ui::fill(view, "Content");
  // Anchored and pivoted at the top edge, so the content grows downwards as groups fill and the
  // first title stays at the top. A width delta of 0 between stretched anchors keeps it as wide as
  // the view.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  content.setAnchoredPosition({0, 0});
  auto& vertical = content.object().addComponent<engine::VerticalLayoutGroup>();
  vertical.setSpacing(10);
  vertical.setChildAlignment(engine::TextAnchor::UpperCenter);
  // The layout only stacks the children. Titles keep their given size and grids the height from
  // their own fitters; controlling or expanding them here would compete with those fitters.
  vertical.setChildControlSize(false, false);
  vertical.setChildForceExpand(false, false);
  // The heights add up from the inside out: the grids fit their cells, the content fits titles and
  // grids, and the scroll range follows from the content.
  content.object().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
  scroll.setContent(&content);
  list.mainLayout = engine::Ref<RectTransform>(content);
  // In the order of gradeGroup's index, so the group built with the Epic title is also the one
  // stored as layoutEpicRelic.
  engine::Ref<RectTransform>* groups[] = {&list.layoutCommonRelic, &list.layoutRareRelic, &list.layoutEpicRelic,
                                          &list.layoutLegendaryRelic};
  for (int g = 0; g < 4; ++g) *groups[g] = engine::Ref<RectTransform>(gradeGroup(content, g));

  // The craft row under the list: the price line with its diamond, the two crafts.
  const float rowY = rows.craftY;
  // From left to right the icon is centred at -470, the price spans -430 to -210, the craft button
  // -130 to 170 and the ad button 200 to 520, all within the page's half width of 540.
  Widgets::currencyIcon(holder->transform(), Widgets::Icon::Diamond, 60, {-470, rowY});
  list.textPriceDiamond =
      engine::Ref<engine::Text>(label(holder->transform(), "PriceLine", "", -320, rowY, Palette::textSize, {220, 70}));
  onClick(button(holder->transform(), "ButtonCraft", Texts::relicCraftLabel, 20, rowY, {300, 130}), list,
          &UiLobbyListRelic::onClickButtonPurchase);
  onClick(button(holder->transform(), "ButtonCraftAd", Texts::relicCraftAdLabel, 360, rowY, {320, 130}, Palette::buttonAd),
          list, &UiLobbyListRelic::onClickAds);
  // Placed in the title row, 10 to 130 below the page's top edge and so just above the slots. It
  // still belongs to the list's holder, because its tap goes to the list, and it hides together
  // with it.
  onClick(button(holder->transform(), "ButtonAttributes", Texts::relicAttributesLabel, 380, rows.top - 70, {280, 120}), list,
          &UiLobbyListRelic::onClickButtonAttributes);
  page.layoutRelic = engine::Ref<UiLobbyListRelic>(list);
  holder->setActive(true);
}

// Builds the six equipped slots and returns their owner, which the selected-relic panel needs a
// reference to.
UiLobbyEquippedRelic& buildSlots(RectTransform& root, const PageRows& rows) {
  RectTransform& row = Widgets::panel(root, "EquippedRelics", {kPageWidth, kSlotRowHeight}, {0, rows.slotsY}, Palette::bar);
  UiLobbyEquippedRelic& equipped = row.object().addComponent<UiLobbyEquippedRelic>();
  for (int i = 0; i < 6; ++i) {
    RectTransform& slot =
        Widgets::panel(row, "Slot" + std::to_string(i), {150, 150}, {-425.f + 170.f * static_cast<float>(i), 0}, Palette::card);
    ILvLobbyEquippedRelic& cell = slot.object().addComponent<ILvLobbyEquippedRelic>();
    engine::Image& icon = engine::ui::image(slot, "Icon", engine::Color::white(), {90, 90});
    at(*engine::rectOf(icon.object()), 0, 15);
    icon.setRaycastTarget(false);
    cell.icon = engine::Ref<engine::Image>(icon);
    cell.textLevel = engine::Ref<engine::Text>(label(slot, "Level", "", 0, -50, Palette::minFontSize, {140, 40}));
    // A thin bar inside the slot's top edge, from 63 to 73 with the edge at 75, hidden until the
    // slot is being selected.
    cell.frameSelecting = marker(slot, "Selecting", 0, 68, {140, 10}, false, Palette::relic);
    engine::Button& tap = slot.object().addComponent<engine::Button>();
    onClick(tap, cell, &ILvLobbyEquippedRelic::onClick);
    // Added in building order, so a position in listItemEquipped is the slot's number from the
    // left.
    equipped.listItemEquipped.emplace_back(cell);
  }
  return equipped;
}

/// The selected-relic panel: built inactive, since nothing fills it.
void buildSelectedPanel(RectTransform& root, UiLobbyEquippedRelic& slots) {
  RectTransform& panel = Widgets::panel(root, "SelectedRelic", {1000, 900});
  // Switched off before the component is added, so the component does not wake while its fields
  // are still empty.
  panel.object().setActive(false);
  UiLobbySelectedRelic& selected = panel.object().addComponent<UiLobbySelectedRelic>();
  selected.uiEquippedRelic = engine::Ref<UiLobbyEquippedRelic>(slots);
  selected.markerQualityGrade = marker(panel, "Grade", -420, 400, {60, 60}, true, Palette::relic);
  selected.textName = engine::Ref<engine::Text>(darkLabel(panel, "Name", "", 0, 400, Palette::titleSize));
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 250);
  selected.iconRelic = engine::Ref<engine::Image>(icon);
  selected.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, 130, 500));

  engine::Ref<engine::SceneObject> unlockedHolder = engine::SceneObject::createUi("Unlocked", &panel);
  ItemNode& unlocked = unlockedHolder->addComponent<ItemNode>();
  // Both markers lie on the same spot and only Owned starts visible, so they have to be switched
  // as a pair through the node.
  unlocked.itemPositive = marker(unlockedHolder->transform(), "Owned", -420, 250, {60, 60}, true);
  unlocked.itemNegative = marker(unlockedHolder->transform(), "NotOwned", -420, 250, {60, 60}, false, Palette::buttonOff);
  selected.nodeUnlocked = engine::Ref<ItemNode>(unlocked);

  engine::Ref<engine::SceneObject> statObj = engine::SceneObject::createUi("Stat", &panel);
  UiLobbyRelicStat& stat = statObj->addComponent<UiLobbyRelicStat>();
  stat.textLevel = engine::Ref<engine::Text>(darkLabel(statObj->transform(), "Level", "", 0, 40));
  stat.textEffect = engine::Ref<engine::Text>(darkLabel(statObj->transform(), "Effect", "", 0, -60, Palette::minFontSize + 6, {700, 120}));
  selected.uiStat = engine::Ref<UiLobbyRelicStat>(stat);
  onClick(button(panel, "ButtonPrev", "<", -420, 40, {120, 120}), selected, &UiLobbySelectedRelic::onClickButtonSimulatePrevLevel);
  // Unlike the previous-level button, this one is also stored in the component, as a scene object,
  // so it can be shown and hidden as a whole.
  engine::Button& next = button(panel, "ButtonNext", ">", 420, 40, {120, 120});
  onClick(next, selected, &UiLobbySelectedRelic::onClickButtonSimulateNextLevel);
  selected.buttonSimulateNext = engine::Ref<engine::SceneObject>(next.object());
  onClick(button(panel, "ButtonReset", "=", 420, 180, {120, 120}), selected, &UiLobbySelectedRelic::onClickButtonResetLevel);

  engine::Ref<engine::SceneObject> equipHolder = engine::SceneObject::createUi("Equip", &panel);
  ItemNode& equip = equipHolder->addComponent<ItemNode>();
  // Equip and unequip occupy the same place, and Unequip starts hidden. With both active they
  // would overlap and one would take the other's taps.
  engine::Button& equipButton = button(equipHolder->transform(), "ButtonEquip", Texts::relicEquipLabel, -300, -300, {280, 130},
                                       Palette::buttonGo);
  engine::Button& unequipButton =
      button(equipHolder->transform(), "ButtonUnequip", Texts::relicUnequipLabel, -300, -300, {280, 130}, Palette::buttonBack);
  unequipButton.object().setActive(false);
  equip.itemPositive = engine::Ref<engine::SceneObject>(equipButton.object());
  equip.itemNegative = engine::Ref<engine::SceneObject>(unequipButton.object());
  onClick(equipButton, selected, &UiLobbySelectedRelic::onClickButtonEquip);
  onClick(unequipButton, selected, &UiLobbySelectedRelic::onClickButtonUnequip);
  selected.nodeButtonEquip = engine::Ref<ItemNode>(equip);
  // The bottom row holds equip or unequip from -440 to -160, upgrade from -120 to 160 and unlock
  // from 200 to 460, with 40 between them.
  engine::Button& upgrade = button(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 20, -300, {280, 130});
  onClick(upgrade, selected, &UiLobbySelectedRelic::onClickButtonUpgrade);
  selected.buttonUpgrade = engine::Ref<engine::Button>(upgrade);
  engine::Button& unlock = button(panel, "ButtonUnlock", Texts::relicUnlockLabel, 330, -300, {260, 130});
  onClick(unlock, selected, &UiLobbySelectedRelic::onClickButtonUnlock);
  selected.buttonUnlock = engine::Ref<engine::Button>(unlock);
}

// ---- the popups ----

void buildCraftRelicReward(PopupCraftRelicReward& popup) {
  RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::relicRewardTitle, {800, 800});
  engine::Ref<ILvLobbyRelic> cell =
      engine::instantiate(engine::Resources::loadTemplate<ILvLobbyRelic>(relicCellPath), &panel.transform());
  // When the copy fails, relicItem stays unset and the popup is still built with its title and
  // close button.
  if (cell) {
    at(*engine::rectOf(cell->object()), 0, 20);
    // Scaling enlarges the cell with all its contents, to 266 by 350. Centred at 20 it reaches
    // down to -155, clear of the close button, whose top is at -235.
    cell->transform().setLocalScale({1.4f, 1.4f, 1});
    popup.relicItem = cell;
  }
  onClick(button(panel, std::string(Texts::relicRewardCloseName), Texts::relicCloseLabel, 0, -300, {340, 130},
                 Palette::buttonBack),
          popup, &PopupCraftRelicReward::onClickClose);
}

void buildPopupInfoRelic(PopupInfoRelic& popup) {
  RectTransform& panel = Widgets::popupPanel(popup.transform(), "", {900, 1200});
  // Glow, frame and icon share the centre (0, 330) and are made from largest to smallest, 300, 240
  // and 160, so each later one is drawn on top and leaves a rim of the one before it visible.
  engine::Image& glow = engine::ui::image(panel, "Glow", Palette::relic, {300, 300});
  at(*engine::rectOf(glow.object()), 0, 330);
  popup.glow = engine::Ref<engine::Image>(glow);
  engine::Image& frame = Widgets::gradeFrame(panel, "Frame", 1, {240, 240}, {0, 330});
  popup.frameRelic = engine::Ref<engine::Image>(frame);
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 330);
  popup.icon = engine::Ref<engine::Image>(icon);
  popup.textGrade = engine::Ref<engine::Text>(darkLabel(panel, "Grade", "", 0, 520));
  popup.textName = engine::Ref<engine::Text>(darkLabel(panel, "Name", "", 0, 160, Palette::titleSize));
  popup.textLevel = engine::Ref<engine::Text>(darkLabel(panel, "Level", "", 0, 85));
  popup.textDescription = engine::Ref<engine::Text>(darkLabel(panel, "Description", "", 0, -60, Palette::minFontSize + 6, {800, 200}));
  popup.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, -220, 500));
  // Sits just off the upper right corner of the upgrade button: the button ends at x 170 and the
  // marker starts at 180.
  popup.markerUpgradable = marker(panel, "Upgradable", 200, -310, {40, 40}, false);
  engine::Button& upgrade = button(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 0, -360, {340, 130}, Palette::buttonGo);
  onClick(upgrade, popup, &PopupInfoRelic::onClickUpgrade);
  popup.buttonUpgrade = engine::Ref<engine::Button>(upgrade);
  // The arrows are stored as scene objects, so the popup can hide one completely, while the
  // upgrade button is stored as a Button.
  engine::Button& left = button(panel, "ArrowLeft", "<", -370, 330, {120, 160});
  onClick(left, popup, &PopupInfoRelic::onClickLeft);
  popup.arrowLeft = engine::Ref<engine::SceneObject>(left.object());
  engine::Button& right = button(panel, "ArrowRight", ">", 370, 330, {120, 160});
  onClick(right, popup, &PopupInfoRelic::onClickRight);
  popup.arrowRight = engine::Ref<engine::SceneObject>(right.object());
  engine::Button& close = button(panel, "ButtonClose", Texts::relicCloseLabel, 0, -510, {300, 130}, Palette::buttonBack);
  // Same guard as in onClick: the handler holds a Ref, and a tap after the popup is gone is
  // ignored.
  engine::Ref<PopupInfoRelic> self(popup);
  close.onClick().add([self] {
    if (self) self->Close();
  });
}

void buildPopupInfoArtifact(PopupInfoArtifact& popup) {
  RectTransform& panel = Widgets::popupPanel(popup.transform(), "", {900, 1100});
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 330);
  popup.icon = engine::Ref<engine::Image>(icon);
  popup.textName = engine::Ref<engine::Text>(darkLabel(panel, "Name", "", 0, 180, Palette::titleSize));
  popup.textLevel = engine::Ref<engine::Text>(darkLabel(panel, "Level", "", 0, 105));
  popup.textDescription = engine::Ref<engine::Text>(darkLabel(panel, "Description", "", 0, 20, Palette::minFontSize + 6));
  popup.textEffect = engine::Ref<engine::Text>(darkLabel(panel, "Effect", "", 0, -70, Palette::minFontSize + 6));
  popup.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, -170, 500));
  // A ButtonText, since this button carries a price. Its label spans -10 to 50 and the cost line
  // -55 to -15, so the two do not touch.
  ButtonText& upgrade = buttonText(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 0, -320, {360, 150});
  // Made after wireDefaults has run on the button, so the popup keeps a reference of its own to
  // this text.
  popup.textCost = engine::Ref<engine::Text>(
      Widgets::darkLabel(upgrade.transform(), "Cost", "", {0, -35}, Palette::minFontSize, {340, 40}));
  onClick(upgrade, popup, &PopupInfoArtifact::onClickButtonUpgrade);
  popup.buttonUpgrade = engine::Ref<ButtonText>(upgrade);
  engine::Button& close = button(panel, "ButtonClose", Texts::relicCloseLabel, 0, -470, {300, 130}, Palette::buttonBack);
  engine::Ref<PopupInfoArtifact> self(popup);
  close.onClick().add([self] {
    if (self) self->Close();
  });
}

}  // namespace

// The list is initialised before the base page, and the base's routine is awaited, so this one
// finishes only after it. The getter is moved on because nothing here uses it afterwards. A page
// without a list still runs the base part.
engine::Routine PageRelic::init(int pageIndex, TzCallback<bool, int> stageToUnlockGetter) {
  if (UiLobbyListRelic* list = layoutRelic.get()) list->init();
  co_await LobbyPageView::init(pageIndex, std::move(stageToUnlockGetter));
}

void PageRelic::buildInto(PageRelic& page) {
  RectTransform& root = *engine::rectOf(page.object());
  root.object().addComponent<UiTitleRelicCount>();
  // The height is read once, here, so the root must already have its final size; a later resize
  // does not move the rows.
  const PageRows rows(root.size().y);
  UiLobbyEquippedRelic& slots = buildSlots(root, rows);
  buildList(page, root, rows);
  // Built last, so when shown the panel is drawn over the slots and the list. It also needs the
  // slots to exist already.
  buildSelectedPanel(root, slots);
}

// Creates the page stretched over parent. It stays inactive while buildInto runs, so the
// components' life cycle starts with every reference set; activating it earlier would wake them
// half wired.
PageRelic& PageRelic::build(engine::Transform& parent) {
  RectTransform& root = engine::ui::fill(parent, "PageRelic");
  root.object().setActive(false);
  PageRelic& page = root.object().addComponent<PageRelic>();
  buildInto(page);
  root.object().setActive(true);
  return page;
}

// Has to run before a page is built or one of these popups is opened. The reward popup's builder
// loads the cell itself, so the popup depends on the first registration too.
void PageRelic::registerTemplates() {
  // The ui flag matters because buildRelicCell uses the root's rect without a check.
  engine::Resources::registerTemplate(relicCellPath, buildRelicCell, {.ui = true});
  PopupTemplate::registerPopup<PopupCraftRelicReward>(Texts::craftRelicRewardId, buildCraftRelicReward);
  PopupTemplate::registerPopup<PopupInfoRelic>({}, buildPopupInfoRelic);
  PopupTemplate::registerPopup<PopupInfoArtifact>({}, buildPopupInfoArtifact);
}

}  // namespace game
