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
#include "lobby/RelicLooks.h"
#include "lobby/RelicTexts.h"
#include "lobby/UiLobbyEquippedRelic.h"
#include "lobby/UiLobbyListRelic.h"
#include "lobby/UiLobbySelectedRelic.h"
#include "lobby/UiSliderReservedCard.h"
#include "lobby/UiTitleRelicCount.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/PopupTemplate.h"
#include "ui/SliderText.h"
#include "ui/Texts.h"

namespace game {

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr const char* relicCellPath = "Lobby/ILvLobbyRelic";
constexpr float kPageWidth = 1080;
constexpr Vector2 kCellSize{190, 250};
constexpr int kColumns = 5;
constexpr float kListTop = 470;
constexpr float kListHeight = 1060;

RectTransform& at(RectTransform& r, float x, float y) {
  r.setAnchoredPosition({x, y});
  return r;
}

engine::Text& label(engine::Transform& parent, std::string name, std::string_view content, float x, float y, int size = 36,
                    Vector2 box = {600, 60}) {
  engine::Text& t = engine::ui::text(parent, std::move(name), content, size, engine::TextAnchor::MiddleCenter, box);
  at(*engine::rectOf(t.object()), x, y);
  return t;
}

engine::Button& button(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {300, 110}) {
  engine::Button& b = engine::ui::button(parent, std::move(name), text, size, RelicLooks::buttonColor);
  at(*engine::rectOf(b.object()), x, y);
  return b;
}

ButtonText& buttonText(engine::Transform& parent, std::string name, std::string_view text, float x, float y,
                       Vector2 size = {300, 110}) {
  RectTransform& r = engine::ui::panel(parent, std::move(name), RelicLooks::buttonColor, size);
  at(r, x, y);
  ButtonText& b = r.object().addComponent<ButtonText>();
  engine::ui::text(r, "Label", text, 36, engine::TextAnchor::MiddleCenter, size);
  b.wireDefaults();
  return b;
}

engine::Ref<engine::SceneObject> marker(engine::Transform& parent, std::string name, float x, float y, Vector2 size,
                                        bool active) {
  engine::Image& image = engine::ui::image(parent, std::move(name), RelicLooks::markerColor, size);
  at(*engine::rectOf(image.object()), x, y);
  image.setRaycastTarget(false);
  image.object().setActive(active);
  return engine::Ref<engine::SceneObject>(image.object());
}

UiSliderReservedCard& cardBar(engine::Transform& parent, float x, float y, float width) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("Cards", &parent);
  at(*engine::rectOf(*holder), x, y);
  RectTransform& r = engine::ui::panel(holder->transform(), "Slider", RelicLooks::barColor, {width, 34});
  r.object().addComponent<engine::Slider>();
  engine::ui::text(r, "Progress", "", 26, engine::TextAnchor::MiddleCenter, {width, 34}).setRaycastTarget(false);
  SliderText& slider = r.object().addComponent<SliderText>();
  slider.wireDefaults();
  UiSliderReservedCard& bar = holder->addComponent<UiSliderReservedCard>();
  bar.sliderReservedCard = engine::Ref<SliderText>(slider);
  return bar;
}

template <class T, class F>
void onClick(engine::Button& b, T& target, F f) {
  engine::Ref<T> self(target);
  b.onClick().add([self, f] {
    if (T* t = self.get()) (t->*f)();
  });
}

// ---- the relic cell ----

void buildRelicCell(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta(kCellSize);
  engine::Image& frame = root.addComponent<engine::Image>();
  frame.setColor(RelicLooks::panelColor);
  ILvLobbyRelic& cell = root.addComponent<ILvLobbyRelic>();
  cell.frameRelic = engine::Ref<engine::Image>(frame);
  engine::Image& icon = engine::ui::image(root.transform(), "Icon", engine::Color::white(), {120, 120});
  at(*engine::rectOf(icon.object()), 0, 30);
  icon.setRaycastTarget(false);
  cell.icon = engine::Ref<engine::Image>(icon);
  cell.textName = engine::Ref<engine::Text>(label(root.transform(), "Name", "", 0, -60, 28, {180, 40}));
  cell.textLevel = engine::Ref<engine::Text>(label(root.transform(), "Level", "", -50, 105, 26, {90, 36}));
  cell.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(root.transform(), 0, -100, 170));
  cell.markerUpgradable = marker(root.transform(), "Upgradable", 75, 105, {30, 30}, false);
  engine::Ref<engine::SceneObject> state = engine::SceneObject::createUi("State", &root.transform());
  at(*engine::rectOf(*state), 55, 70);
  ItemNode3& node = state->addComponent<ItemNode3>();
  engine::Ref<engine::SceneObject>* slots[] = {&node.item1, &node.item2, &node.item3};
  for (int s = 0; s < 3; ++s) {
    engine::Text& t = label(state->transform(), "State" + std::to_string(s), Texts::relicStateLabels[s], 0, 0, 24, {80, 30});
    t.setRaycastTarget(false);
    t.object().setActive(false);
    *slots[s] = engine::Ref<engine::SceneObject>(t.object());
  }
  cell.relicState = engine::Ref<ItemNode3>(node);
  engine::Button& tap = root.addComponent<engine::Button>();
  tap.setTargetGraphic(&frame);
  cell.buttonText = engine::Ref<engine::Button>(tap);
  onClick(tap, cell, &ILvLobbyRelic::onClick);
}

// ---- the page's parts ----

/// A grade group: its title line, then a grid of five columns sized to its cells.
RectTransform& gradeGroup(RectTransform& list, int index) {
  engine::Text& title = engine::ui::text(list, std::string("Title") + std::string(Texts::relicGroupTitles[index]),
                                         Texts::relicGroupTitles[index], 44, engine::TextAnchor::MiddleCenter, {kPageWidth, 70});
  title.setColor(RelicLooks::gradeColor(static_cast<QualityGrade>(index == 0 ? 1 : index + 2)));
  RectTransform& grid = engine::ui::panel(list, std::string("Group") + std::string(Texts::relicGroupTitles[index]),
                                          RelicLooks::groupColor, {kPageWidth - 40, 0});
  auto& layout = grid.object().addComponent<engine::GridLayoutGroup>();
  layout.setCellSize(kCellSize);
  layout.setSpacing({12, 12});
  layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, kColumns);
  layout.setChildAlignment(engine::TextAnchor::UpperCenter);
  layout.setPadding({10, 10, 10, 10});
  grid.object().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
  return grid;
}

void buildList(PageRelic& page, RectTransform& root) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::createUi("RelicList", &root);
  holder->setActive(false);  // wired before the list wakes
  UiLobbyListRelic& list = holder->addComponent<UiLobbyListRelic>();
  list.relicCellTemplate = engine::Resources::loadTemplate<ILvLobbyRelic>(relicCellPath);

  RectTransform& view = engine::ui::panel(holder->transform(), "ListView", RelicLooks::groupColor, {kPageWidth, kListHeight});
  at(view, 0, kListTop - kListHeight / 2);
  view.object().addComponent<engine::Mask>();
  auto& scroll = view.object().addComponent<engine::ScrollRect>();
  scroll.setHorizontal(false);
  RectTransform& content = engine::ui::fill(view, "Content");
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  content.setAnchoredPosition({0, 0});
  auto& vertical = content.object().addComponent<engine::VerticalLayoutGroup>();
  vertical.setSpacing(10);
  vertical.setChildAlignment(engine::TextAnchor::UpperCenter);
  vertical.setChildControlSize(false, false);
  vertical.setChildForceExpand(false, false);
  content.object().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::FitMode::PreferredSize);
  scroll.setContent(&content);
  list.mainLayout = engine::Ref<RectTransform>(content);
  engine::Ref<RectTransform>* groups[] = {&list.layoutCommonRelic, &list.layoutRareRelic, &list.layoutEpicRelic,
                                          &list.layoutLegendaryRelic};
  for (int g = 0; g < 4; ++g) *groups[g] = engine::Ref<RectTransform>(gradeGroup(content, g));

  // The craft row under the list.
  const float rowY = kListTop - kListHeight - 90;
  list.textPriceDiamond = engine::Ref<engine::Text>(label(holder->transform(), "PriceLine", "", -330, rowY, 40, {360, 70}));
  onClick(button(holder->transform(), "ButtonCraft", Texts::relicCraftLabel, 0, rowY, {280, 110}), list,
          &UiLobbyListRelic::onClickButtonPurchase);
  onClick(button(holder->transform(), "ButtonCraftAd", Texts::relicCraftAdLabel, 320, rowY, {300, 110}), list,
          &UiLobbyListRelic::onClickAds);
  onClick(button(holder->transform(), "ButtonAttributes", Texts::relicAttributesLabel, 400, kListTop + 200, {240, 80}), list,
          &UiLobbyListRelic::onClickButtonAttributes);
  page.layoutRelic = engine::Ref<UiLobbyListRelic>(list);
  holder->setActive(true);
}

UiLobbyEquippedRelic& buildSlots(RectTransform& root) {
  RectTransform& row = engine::ui::panel(root, "EquippedRelics", RelicLooks::groupColor, {kPageWidth, 150});
  at(row, 0, kListTop + 95);
  UiLobbyEquippedRelic& equipped = row.object().addComponent<UiLobbyEquippedRelic>();
  for (int i = 0; i < 6; ++i) {
    RectTransform& slot = engine::ui::panel(row, "Slot" + std::to_string(i), RelicLooks::panelColor, {130, 130});
    at(slot, -425.f + 170.f * static_cast<float>(i), 0);
    ILvLobbyEquippedRelic& cell = slot.object().addComponent<ILvLobbyEquippedRelic>();
    engine::Image& icon = engine::ui::image(slot, "Icon", engine::Color::white(), {90, 90});
    icon.setRaycastTarget(false);
    cell.icon = engine::Ref<engine::Image>(icon);
    cell.textLevel = engine::Ref<engine::Text>(label(slot, "Level", "", 0, -50, 24, {120, 30}));
    cell.frameSelecting = marker(slot, "Selecting", 0, 60, {120, 10}, false);
    engine::Button& tap = slot.object().addComponent<engine::Button>();
    onClick(tap, cell, &ILvLobbyEquippedRelic::onClick);
    equipped.listItemEquipped.emplace_back(cell);
  }
  return equipped;
}

/// The selected-relic panel: built inactive, since nothing fills it.
void buildSelectedPanel(RectTransform& root, UiLobbyEquippedRelic& slots) {
  RectTransform& panel = engine::ui::panel(root, "SelectedRelic", RelicLooks::panelColor, {1000, 900});
  panel.object().setActive(false);
  UiLobbySelectedRelic& selected = panel.object().addComponent<UiLobbySelectedRelic>();
  selected.uiEquippedRelic = engine::Ref<UiLobbyEquippedRelic>(slots);
  selected.markerQualityGrade = marker(panel, "Grade", -420, 400, {60, 60}, true);
  selected.textName = engine::Ref<engine::Text>(label(panel, "Name", "", 0, 400, 48));
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 250);
  selected.iconRelic = engine::Ref<engine::Image>(icon);
  selected.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, 130, 500));

  engine::Ref<engine::SceneObject> unlockedHolder = engine::SceneObject::createUi("Unlocked", &panel);
  ItemNode& unlocked = unlockedHolder->addComponent<ItemNode>();
  unlocked.itemPositive = marker(unlockedHolder->transform(), "Owned", -420, 250, {60, 60}, true);
  unlocked.itemNegative = marker(unlockedHolder->transform(), "NotOwned", -420, 250, {60, 60}, false);
  selected.nodeUnlocked = engine::Ref<ItemNode>(unlocked);

  engine::Ref<engine::SceneObject> statObj = engine::SceneObject::createUi("Stat", &panel);
  UiLobbyRelicStat& stat = statObj->addComponent<UiLobbyRelicStat>();
  stat.textLevel = engine::Ref<engine::Text>(label(statObj->transform(), "Level", "", 0, 40, 40));
  stat.textEffect = engine::Ref<engine::Text>(label(statObj->transform(), "Effect", "", 0, -40, 36, {900, 100}));
  selected.uiStat = engine::Ref<UiLobbyRelicStat>(stat);
  onClick(button(panel, "ButtonPrev", "<", -400, 40, {100, 100}), selected, &UiLobbySelectedRelic::onClickButtonSimulatePrevLevel);
  engine::Button& next = button(panel, "ButtonNext", ">", 400, 40, {100, 100});
  onClick(next, selected, &UiLobbySelectedRelic::onClickButtonSimulateNextLevel);
  selected.buttonSimulateNext = engine::Ref<engine::SceneObject>(next.object());
  onClick(button(panel, "ButtonReset", "=", 400, 150, {100, 100}), selected, &UiLobbySelectedRelic::onClickButtonResetLevel);

  engine::Ref<engine::SceneObject> equipHolder = engine::SceneObject::createUi("Equip", &panel);
  ItemNode& equip = equipHolder->addComponent<ItemNode>();
  engine::Button& equipButton = button(equipHolder->transform(), "ButtonEquip", Texts::relicEquipLabel, -250, -300);
  engine::Button& unequipButton = button(equipHolder->transform(), "ButtonUnequip", Texts::relicUnequipLabel, -250, -300);
  unequipButton.object().setActive(false);
  equip.itemPositive = engine::Ref<engine::SceneObject>(equipButton.object());
  equip.itemNegative = engine::Ref<engine::SceneObject>(unequipButton.object());
  onClick(equipButton, selected, &UiLobbySelectedRelic::onClickButtonEquip);
  onClick(unequipButton, selected, &UiLobbySelectedRelic::onClickButtonUnequip);
  selected.nodeButtonEquip = engine::Ref<ItemNode>(equip);
  engine::Button& upgrade = button(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 100, -300);
  onClick(upgrade, selected, &UiLobbySelectedRelic::onClickButtonUpgrade);
  selected.buttonUpgrade = engine::Ref<engine::Button>(upgrade);
  engine::Button& unlock = button(panel, "ButtonUnlock", Texts::relicUnlockLabel, 350, -300, {240, 110});
  onClick(unlock, selected, &UiLobbySelectedRelic::onClickButtonUnlock);
  selected.buttonUnlock = engine::Ref<engine::Button>(unlock);
}

// ---- the popups ----

void buildCraftRelicReward(PopupCraftRelicReward& popup) {
  RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", RelicLooks::panelColor, {800, 800});
  label(panel, "Title", Texts::relicRewardTitle, 0, 300, 56, {700, 90});
  engine::Ref<ILvLobbyRelic> cell =
      engine::instantiate(engine::Resources::loadTemplate<ILvLobbyRelic>(relicCellPath), &panel.transform());
  if (cell) {
    at(*engine::rectOf(cell->object()), 0, 20);
    popup.relicItem = cell;
  }
  onClick(button(panel, std::string(Texts::relicRewardCloseName), Texts::relicCloseLabel, 0, -300), popup,
          &PopupCraftRelicReward::onClickClose);
}

void buildPopupInfoRelic(PopupInfoRelic& popup) {
  RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", RelicLooks::panelColor, {900, 1200});
  engine::Image& glow = engine::ui::image(panel, "Glow", RelicLooks::markerColor, {300, 300});
  at(*engine::rectOf(glow.object()), 0, 330);
  popup.glow = engine::Ref<engine::Image>(glow);
  engine::Image& frame = engine::ui::image(panel, "Frame", RelicLooks::groupColor, {240, 240});
  at(*engine::rectOf(frame.object()), 0, 330);
  popup.frameRelic = engine::Ref<engine::Image>(frame);
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 330);
  popup.icon = engine::Ref<engine::Image>(icon);
  popup.textGrade = engine::Ref<engine::Text>(label(panel, "Grade", "", 0, 520, 40));
  popup.textName = engine::Ref<engine::Text>(label(panel, "Name", "", 0, 160, 52));
  popup.textLevel = engine::Ref<engine::Text>(label(panel, "Level", "", 0, 90, 40));
  popup.textDescription = engine::Ref<engine::Text>(label(panel, "Description", "", 0, -60, 36, {800, 200}));
  popup.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, -220, 500));
  popup.markerUpgradable = marker(panel, "Upgradable", 200, -330, {40, 40}, false);
  engine::Button& upgrade = button(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 0, -360);
  onClick(upgrade, popup, &PopupInfoRelic::onClickUpgrade);
  popup.buttonUpgrade = engine::Ref<engine::Button>(upgrade);
  engine::Button& left = button(panel, "ArrowLeft", "<", -380, 330, {100, 160});
  onClick(left, popup, &PopupInfoRelic::onClickLeft);
  popup.arrowLeft = engine::Ref<engine::SceneObject>(left.object());
  engine::Button& right = button(panel, "ArrowRight", ">", 380, 330, {100, 160});
  onClick(right, popup, &PopupInfoRelic::onClickRight);
  popup.arrowRight = engine::Ref<engine::SceneObject>(right.object());
  engine::Button& close = button(panel, "ButtonClose", Texts::relicCloseLabel, 0, -500, {260, 100});
  engine::Ref<PopupInfoRelic> self(popup);
  close.onClick().add([self] {
    if (self) self->Close();
  });
}

void buildPopupInfoArtifact(PopupInfoArtifact& popup) {
  RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", RelicLooks::panelColor, {900, 1100});
  engine::Image& icon = engine::ui::image(panel, "Icon", engine::Color::white(), {160, 160});
  at(*engine::rectOf(icon.object()), 0, 330);
  popup.icon = engine::Ref<engine::Image>(icon);
  popup.textName = engine::Ref<engine::Text>(label(panel, "Name", "", 0, 180, 52));
  popup.textLevel = engine::Ref<engine::Text>(label(panel, "Level", "", 0, 110, 40));
  popup.textDescription = engine::Ref<engine::Text>(label(panel, "Description", "", 0, 20, 36, {800, 80}));
  popup.textEffect = engine::Ref<engine::Text>(label(panel, "Effect", "", 0, -70, 36, {800, 80}));
  popup.sliderReservedCard = engine::Ref<UiSliderReservedCard>(cardBar(panel, 0, -180, 500));
  ButtonText& upgrade = buttonText(panel, "ButtonUpgrade", Texts::relicUpgradeLabel, 0, -330, {360, 140});
  popup.textCost = engine::Ref<engine::Text>(label(upgrade.transform(), "Cost", "", 0, -40, 28, {340, 40}));
  onClick(upgrade, popup, &PopupInfoArtifact::onClickButtonUpgrade);
  popup.buttonUpgrade = engine::Ref<ButtonText>(upgrade);
  engine::Button& close = button(panel, "ButtonClose", Texts::relicCloseLabel, 0, -480, {260, 100});
  engine::Ref<PopupInfoArtifact> self(popup);
  close.onClick().add([self] {
    if (self) self->Close();
  });
}

}  // namespace

engine::Routine PageRelic::init(int pageIndex, TzCallback<bool, int> stageToUnlockGetter) {
  if (UiLobbyListRelic* list = layoutRelic.get()) list->init();
  co_await LobbyPageView::init(pageIndex, std::move(stageToUnlockGetter));
}

void PageRelic::buildInto(PageRelic& page) {
  RectTransform& root = *engine::rectOf(page.object());
  root.object().addComponent<UiTitleRelicCount>();
  UiLobbyEquippedRelic& slots = buildSlots(root);
  buildList(page, root);
  buildSelectedPanel(root, slots);
}

PageRelic& PageRelic::build(engine::Transform& parent) {
  RectTransform& root = engine::ui::fill(parent, "PageRelic");
  root.object().setActive(false);
  PageRelic& page = root.object().addComponent<PageRelic>();
  buildInto(page);
  root.object().setActive(true);
  return page;
}

void PageRelic::registerTemplates() {
  engine::Resources::registerTemplate(relicCellPath, buildRelicCell, {.ui = true});
  PopupTemplate::registerPopup<PopupCraftRelicReward>(Texts::craftRelicRewardId, buildCraftRelicReward);
  PopupTemplate::registerPopup<PopupInfoRelic>({}, buildPopupInfoRelic);
  PopupTemplate::registerPopup<PopupInfoArtifact>({}, buildPopupInfoArtifact);
}

}  // namespace game
