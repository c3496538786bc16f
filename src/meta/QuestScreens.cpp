// The quest popup, the achievement panel, the stage reward list and the lucky spin wheel, built in
// code: one function per screen or row, registered by registerMetaQuests.
#include "meta/QuestScreens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourcePaths.h"
#include "data/QuestData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/PersistenceAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/ILvAchievement.h"
#include "meta/ILvMilestoneReward.h"
#include "meta/ILvStageAchievement.h"
#include "meta/ILvStageAchievementReward.h"
#include "meta/ItemQuest.h"
#include "meta/PanelAchievement.h"
#include "meta/PanelDailyQuest.h"
#include "meta/PopupLuckySpin.h"
#include "meta/PopupQuest.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"
#include "ui/PopupTemplate.h"
#include "ui/SliderText.h"
#include "ui/UiProgessionMilestoneQuest.h"

namespace game {

namespace {

namespace tw = engine::tween;
using engine::RectTransform;
using engine::Vector2;

// The three row paths serve both as the keys that registerMetaQuests registers builders under and
// as the ones the screens load, so both sides stay in step as long as they use these constants.
constexpr const char* questRowPath = "Meta/ItemQuest";
constexpr const char* achievementRowPath = "Meta/ILvAchievement";
constexpr const char* stageRowPath = "Meta/ILvStageAchievement";
// Both counts are tied to hand-placed coordinates. The three cells of a stage row sit at y 160,
// -40 and -240, and the last ends at -335, just inside half of kStageRowHeight (340). A fourth
// cell would need a taller row.
constexpr int stageRewardCells = 3;
constexpr int stageRewardSlots = 3;
constexpr Vector2 kScreen{1040, 1880};
// Two of these and the 10 gap between them make 990, which fits the 1000 wide quest list.
constexpr Vector2 kQuestCell{490, 170};
constexpr float kStageRowHeight = 680;
constexpr float kAchievementRowHeight = 200;
/// A reward cell in a slot: big enough for its texts and its tap.
constexpr float kCellSide = 180;
// Used both as the list's spacing and in fitScrollContent's height sum; the two must agree or the
// scroll range no longer matches the rows.
constexpr float kRowGap = 10;

// Makes a coloured box that starts hidden and hands back its object, so that the component holding
// the ref can switch it on.
engine::Ref<engine::SceneObject> marker(engine::Transform& parent, std::string_view name, Vector2 size, Vector2 where) {
  RectTransform& r = Widgets::panel(parent, name, size, where, Palette::buttonGo);
  r.object().setActive(false);
  return engine::Ref<engine::SceneObject>(r.object());
}

/// A 0-to-1 bar of that size with its fill, no caption beside it.
engine::Slider& bar(engine::Transform& parent, std::string_view name, Vector2 size, Vector2 where) {
  // The slider sits on the track itself, so callers can hang labels, milestones or further
  // components on the bar through the returned slider.
  RectTransform& track = Widgets::panel(parent, name, size, where, Palette::track);
  RectTransform& fill = engine::ui::fill(track, "Fill");
  fill.object().addComponent<engine::Image>().setColor(Palette::buttonGo);
  engine::Slider& slider = track.object().addComponent<engine::Slider>();
  // Values are fractions of the whole, so a count has to be divided by its goal before it is set
  // here.
  slider.setRange(0, 1);
  slider.setFillRect(&fill);
  return slider;
}

/// A bar with its progress text on it.
SliderText& sliderText(engine::Transform& parent, std::string_view name, Vector2 size, Vector2 where) {
  engine::Slider& slider = bar(parent, name, size, where);
  // The caption starts empty and is created, like the slider, before wireDefaults runs on the same
  // object.
  Widgets::label(slider.transform(), "Progress", "", {}, 30, size);
  SliderText& s = slider.object().addComponent<SliderText>();
  s.wireDefaults();
  return s;
}

/// A pulse that plays while a reward is ready; never on its own.
tw::TweenAnimation& readyPulse(engine::SceneObject& on) {
  // Grows the object by 8 percent in half a second and, being a yoyo, shrinks it back in the next
  // half, so a full beat takes one second. With autoPlay off, whoever keeps the returned animation
  // has to start it.
  tw::TweenAnimation::Description pulse;
  pulse.kind = tw::TweenAnimation::Kind::Scale;
  pulse.end = {1.08f, 1.08f, 1};
  pulse.duration = 0.5f;
  pulse.loops = -1;
  pulse.loopType = tw::LoopType::Yoyo;
  pulse.autoPlay = false;
  return on.addComponent<tw::TweenAnimation>(pulse);
}

// Shared frame of the quest, achievement and stage screens: a titled panel of kScreen size with a
// close button. Callers put their own component and content on the returned panel.
RectTransform& screenPanel(Popup& popup, std::string_view title) {
  RectTransform& panel = Widgets::popupPanel(popup.transform(), title, kScreen);
  // The button's centre is at y 1880 / 2 - 75 = 865. At 120 high it spans 805 to 925, which leaves
  // 15 below the panel's top edge and stays clear of the scroll lists, whose top is at 755.
  Widgets::button(panel, Texts::questScreenClose, Texts::questScreenClose, {380, kScreen.y / 2 - 75}, {220, 120},
                  Palette::buttonBack)
      .onClick()
      .add([ref = engine::Ref<Popup>(popup)] {
        // The handler keeps a Ref instead of a raw pointer and tests it at the click, so a click
        // with no popup behind the Ref does nothing.
        if (Popup* p = ref.get()) p->Close();
      });
  return panel;
}

// ---- quests ----

void buildQuestRow(engine::SceneObject& root) {
  // The root takes the same size as the grid cell it will be placed in, since all the child
  // positions below are measured from the centre of a 490 by 170 box.
  engine::rectOf(root)->setSizeDelta(kQuestCell);
  root.addComponent<engine::Image>().setColor(Palette::card);
  ItemQuest& row = root.addComponent<ItemQuest>();
  // The quest on top; under it its bar and stars on the left, the claim button on the right.
  row.textDescription = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Description", "", {0, 55}, 32, {470, 50}));
  // The bar covers x -230 to 40 and the claim button 65 to 235, so the two stay apart inside the
  // cell's half width of 245.
  row.progressBar = engine::Ref<SliderText>(sliderText(root.transform(), "Progress", {270, 40}, {-95, -2}));
  row.textAmount = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Stars", "", {-95, -55}, 30, {270, 44}));
  engine::Button& claim = Widgets::button(root.transform(), Texts::questClaimButton, Texts::questClaim, {150, -30},
                                          {170, 120}, Palette::buttonGo, 34);
  claim.onClick().add(engine::Ref<ItemQuest>(row), &ItemQuest::onClickButtonClaim);
  row.buttonClaim = engine::Ref<engine::Button>(claim);
  // The pulse is put on the claim button, so only the button swells and the quest's texts and bar
  // keep still.
  row.animationDone = engine::Ref<tw::TweenAnimation>(readyPulse(claim.object()));
  // Same size and place as the claim button, so the marker stands exactly where the button was
  // when it is shown.
  row.markerDone = marker(root.transform(), "MarkerDone", {170, 120}, {150, -30});
}

// Builds one milestone above the star bar. The x is measured from the bar's centre, and the index
// only goes into the object's name.
ILvMilestoneReward& buildMilestone(engine::Transform& bar, int index, float x) {
  RectTransform& r = Widgets::panel(bar, "Milestone" + std::to_string(index), {130, 130}, {x, 110}, Palette::counter);
  ILvMilestoneReward& item = r.object().addComponent<ILvMilestoneReward>();
  // A tap on a milestone that is not ready only marks it picked.
  engine::Button& pick = r.object().addComponent<engine::Button>();
  // The whole box and the claim button on it both call onClick, so that one method has to tell a
  // mere pick from a claim.
  pick.onClick().add(engine::Ref<ILvMilestoneReward>(item), &ILvMilestoneReward::onClick);
  item.textMilestoneValue = engine::Ref<engine::Text>(Widgets::label(r, "Value", "", {0, -100}, 32, {130, 50}));
  engine::Button& claim = Widgets::button(r, Texts::questClaimButton, "!", {}, {130, 130}, Palette::buttonGo);
  claim.onClick().add(engine::Ref<ILvMilestoneReward>(item), &ILvMilestoneReward::onClick);
  // Hidden at first. It is as large as the milestone box, so once active it covers the box.
  claim.object().setActive(false);
  item.buttonClaim = engine::Ref<engine::SceneObject>(claim.object());
  item.markerClaimed = marker(r, "MarkerClaimed", {90, 90}, {});
  // Here the pulse is on the milestone's root, so the value text, the claim button and the marker
  // swell with it, unlike in the quest row.
  item.tweenAnimationDone = engine::Ref<tw::TweenAnimation>(readyPulse(r.object()));
  return item;
}

void buildPopupQuest(PopupQuest& popup) {
  RectTransform& panel = screenPanel(popup, Texts::questPopupTitle);
  // The daily quest logic lives on the panel, not on the popup; the popup only gets a reference to
  // it, as a PanelQuest, at the end.
  PanelDailyQuest& quests = panel.object().addComponent<PanelDailyQuest>();
  quests.timedCycle = TimedCycle::Daily;
  quests.panelRoot = engine::Ref<engine::SceneObject>(panel.object());

  engine::Slider& stars = bar(panel, "StarBar", {820, 40}, {0, 600});
  UiProgessionMilestoneQuest& starBar = stars.object().addComponent<UiProgessionMilestoneQuest>();
  starBar.sliderProgession = engine::Ref<engine::Slider>(stars);
  const auto& milestones = QuestData::dailyMilestones();
  // The last milestone's index is the value at the bar's right end, so the list must be in rising
  // order and end above zero. The empty case is caught first because back() may not be called on
  // an empty list.
  const float full = milestones.empty() ? 1.f : static_cast<float>(milestones.back().index);
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    // The bar is 820 wide and centred, so its left end is -410. With a last index of 100, a
    // milestone at 20 gets -410 + 164 = -246. The box is then placed 60 further left, at -306, and
    // the last one at 350 instead of 410.
    const float x = -410.f + 820.f * static_cast<float>(milestones[i].index) / full;
    starBar.listMilestone.emplace_back(buildMilestone(stars.transform(), static_cast<int>(i), x - 60.f));
  }
  quests.progessMilestone = engine::Ref<UiProgessionMilestoneQuest>(starBar);

  // The list spans y 560 down to -920, which puts its top just under the star bar, whose lower
  // edge is at 580.
  RectTransform& list = Widgets::panel(panel, "Quests", {1000, 1480}, {0, -180}, Palette::panel);
  engine::GridLayoutGroup& grid = list.object().addComponent<engine::GridLayoutGroup>();
  grid.setCellSize(kQuestCell);
  grid.setSpacing({10, 10});
  // This list has no scroll view. Eight rows of 170 with seven gaps of 10 take 1430 of its 1480,
  // so two columns hold sixteen quests.
  grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);
  quests.layout = engine::Ref<engine::Transform>(list);
  quests.prefabItem = engine::TemplateOf<ItemQuest>(engine::Resources::load<engine::Template>(questRowPath));
  popup.panelDaily = engine::Ref<PanelQuest>(quests);
}

// ---- achievements ----

void buildAchievementRow(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({980, kAchievementRowHeight});
  root.addComponent<engine::Image>().setColor(Palette::card);
  ILvAchievement& row = root.addComponent<ILvAchievement>();
  row.textTitle = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Title", "", {-60, 70}, 30, {420, 40}));
  row.textDescription = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Description", "", {-60, 25}, 34, {420, 50}));
  row.progressBar = engine::Ref<SliderText>(sliderText(root.transform(), "Progress", {400, 44}, {-60, -35}));
  // The icon is an empty frame that takes x -475 to -295; the texts begin at -270, to its right.
  row.iconContainer = engine::Ref<engine::Transform>(
      Widgets::panel(root.transform(), "Icon", {kCellSide, kCellSide}, {-385, 0}, Palette::counter));
  row.textAmount = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Amount", "", {-60, -75}, 30, {200, 40}));
  RectTransform& claim = Widgets::panel(root.transform(), Texts::questClaimButton, {220, 130}, {360, 0}, Palette::buttonGo);
  ButtonText& button = claim.object().addComponent<ButtonText>();
  Widgets::darkLabel(claim, "Label", Texts::questClaim, {}, 36, {200, 60});
  // Called after the label has been added under the button, so the label is there when the
  // defaults are wired.
  button.wireDefaults();
  button.onClick().add(engine::Ref<ILvAchievement>(row), &ILvAchievement::onClickButtonClaim);
  row.buttonClaim = engine::Ref<ButtonText>(button);
  row.animationDone = engine::Ref<tw::TweenAnimation>(readyPulse(claim.object()));
  // Unlike the quest row's marker, this is a small tag in the upper right corner, above the claim
  // button instead of over it.
  row.markerDone = marker(root.transform(), "MarkerDone", {60, 30}, {470, 80});
}

/// A scrolling list filling a screen panel; rows go under "<name>/Layout/Rows".
engine::Transform& scrollList(RectTransform& panel, std::string_view name) {
  // Nests view, "Layout" and "Rows" and returns the innermost. fitScrollContent climbs exactly
  // these two parents, and showStageAchievements finds the rows by these names, so a change of
  // nesting or names must be made there too.
  RectTransform& view = Widgets::panel(panel, name, {1000, 1680}, {0, -85}, Palette::panel);
  view.object().addComponent<engine::Mask>();
  engine::ScrollRect& scroll = view.object().addComponent<engine::ScrollRect>();
  // The content starts out filling the view, so the size set on it later counts as extra length
  // beyond the view's own.
  RectTransform& content = engine::ui::fill(view, "Layout");
  scroll.setContent(&content);
  scroll.setHorizontal(false);
  return engine::ui::verticalList(content, "Rows", kRowGap).transform();
}

/// Lengthens the list's content below the view's top edge to hold rows of that height.
void fitScrollContent(engine::Transform& rows, int count, float rowHeight) {
  // Climbs from the rows to the content and on to the view; if either parent is missing, the list
  // is left as it is.
  engine::Transform* content = rows.parent();
  engine::Transform* view = content ? content->parent() : nullptr;
  if (!view) return;
  // Each row is counted with one gap. Ten achievement rows need 10 * 210 = 2100, which is 420 more
  // than the 1680 high view. Eight rows need exactly 1680, and with fewer or none the result is
  // held at 0, so there is nothing to scroll.
  const float extra = std::max(0.f, static_cast<float>(count) * (rowHeight + kRowGap) - engine::rectOf(view->object())->size().y);
  engine::RectTransform& rect = *engine::rectOf(content->object());
  rect.setSizeDelta({0, extra});
  // The added length spreads evenly around the centre, so the content is moved down by half of it
  // to keep its top at the view's top. For 420 extra that is 210. This also puts the list back at
  // its start.
  rect.setAnchoredPosition({0, -extra / 2});
}

void buildAchievementHost(Popup& popup) {
  RectTransform& panel = screenPanel(popup, Texts::achievementPanelTitle);
  // The popup itself is a plain Popup; showPanelAchievement looks this component up among the
  // children to fill it.
  PanelAchievement& achievements = panel.object().addComponent<PanelAchievement>();
  achievements.panelRoot = engine::Ref<engine::SceneObject>(panel.object());
  achievements.itemAlarm = marker(panel, "Alarm", {50, 50}, {-470, kScreen.y / 2 - 75});
  achievements.layout = engine::Ref<engine::Transform>(scrollList(panel, "Achievements"));
  achievements.prefabItem = engine::TemplateOf<ILvAchievement>(engine::Resources::load<engine::Template>(achievementRowPath));
}

// One wave milestone per line: its wave, its reward slots, then its state.
void buildStageRewardCell(engine::Transform& parent, ILvStageAchievement& row, int index) {
  RectTransform& r = Widgets::panel(parent, "Reward" + std::to_string(index), {960, 190},
                                    {0, 160.f - 200.f * static_cast<float>(index)}, Palette::counter);
  ILvStageAchievementReward& cell = r.object().addComponent<ILvStageAchievementReward>();
  cell.textWaveNumber = engine::Ref<engine::Text>(Widgets::label(r, "Wave", "", {-385, 0}, 36, {170, 60}));
  // The frames sit at x -215, -25 and 165, which leaves 10 between them. The last ends at 255,
  // before the state boxes that begin at 270.
  for (int s = 0; s < stageRewardSlots; ++s) {
    RectTransform& frame = Widgets::panel(r, "Frame" + std::to_string(s), {kCellSide, kCellSide},
                                          {-215.f + 190.f * static_cast<float>(s), 0}, Palette::card);
    // The cell keeps the inner "Slot" and not the frame, so what is put into a slot lies on top of
    // the frame's background.
    cell.listSlot.emplace_back(engine::ui::fill(frame, "Slot"));
  }
  // The node's three states: in progress, ready (the claim button), claimed.
  RectTransform& progress = Widgets::panel(r, "InProgress", {200, 120}, {370, 0}, Palette::buttonOff);
  Widgets::label(progress, "Label", Texts::stageInProgress, {}, 30, {190, 60});
  engine::Button& claim = Widgets::button(r, Texts::questClaimButton, Texts::questClaim, {370, 0}, {200, 120},
                                          Palette::buttonGo, 36);
  claim.onClick().add(engine::Ref<ILvStageAchievementReward>(cell), &ILvStageAchievementReward::onClickClaimReward);
  RectTransform& claimed = Widgets::panel(r, "Claimed", {200, 120}, {370, 0}, Palette::track);
  Widgets::label(claimed, "Label", Texts::stageClaimed, {}, 30, {190, 60});
  // The three state boxes share one place and size, so only one of them should be active at a
  // time. The node is attached to the first box, which is also its item1.
  ItemNode3& node = progress.object().addComponent<ItemNode3>();
  node.item1 = engine::Ref<engine::SceneObject>(progress.object());
  node.item2 = engine::Ref<engine::SceneObject>(claim.object());
  node.item3 = engine::Ref<engine::SceneObject>(claimed.object());
  node.setState(TriState::State1);
  cell.nodeClaimReward = engine::Ref<ItemNode3>(node);
  // Cells are added in index order, so a position in listReward matches the number in the cell's
  // name and its place from the top.
  row.listReward.emplace_back(cell);
}

void buildStageRow(engine::SceneObject& root) {
  engine::rectOf(root)->setSizeDelta({980, kStageRowHeight});
  engine::Image& bg = root.addComponent<engine::Image>();
  bg.setColor(Palette::card);
  ILvStageAchievement& row = root.addComponent<ILvStageAchievement>();
  row.bg = engine::Ref<engine::Image>(bg);
  row.island = engine::Ref<engine::Image>(Widgets::iconSquare(root.transform(), "Island", "S", Palette::tree, 80, {-430, 290}));
  row.nameStage = engine::Ref<engine::Text>(Widgets::label(root.transform(), "Name", "", {0, 290}, 40, {600, 60}));
  // Every stage row gets the same fixed number of cells, whatever its data, which is why all rows
  // can share one height.
  for (int i = 0; i < stageRewardCells; ++i) buildStageRewardCell(root.transform(), row, i);
}

void buildStageHost(Popup& popup) {
  RectTransform& panel = screenPanel(popup, Texts::stageAchievementTitle);
  // Only an empty list is built here; showStageAchievements fills it at each opening. The name
  // "Stages" is part of the path it searches for.
  scrollList(panel, "Stages");
}

// ---- the wheel ----

void buildSpinCell(engine::SceneObject& root) {
  // Slightly smaller than the wheel's 140 by 100 slots, so a cell fits inside one.
  engine::rectOf(root)->setSizeDelta({130, 90});
  ItemRewardInGame& cell = root.addComponent<ItemRewardInGame>();
  cell.text_Amount = engine::Ref<engine::Text>(Widgets::darkLabel(root.transform(), "Amount", "", {}, 34, {130, 60}));
}

void buildPopupLuckySpin(PopupLuckySpin& popup) {
  // Does not go through screenPanel, so the wheel gets its own smaller size and not the close
  // button the other screens share.
  RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::luckySpinTitle, {1000, 1500});
  // A small point that marks a position. A wheel centred on it would reach up to 60 + 400 = 460,
  // just past the arrow's lower end at 450.
  RectTransform& target = Widgets::panel(panel, "TargetPos", {10, 10}, {0, 60}, Palette::panel);
  popup.targetPos = engine::Ref<engine::Transform>(target);
  RectTransform& shadow = Widgets::panel(panel, "Shadow", {840, 840}, {0, 40}, Palette::track);
  shadow.object().setActive(false);
  popup.shadow = engine::Ref<engine::SceneObject>(shadow.object());
  // The wheel flies in from below while turning.
  RectTransform& spin = Widgets::panel(panel, "Spin", {800, 800}, {0, -900}, Palette::panel);
  popup.spin = engine::Ref<engine::Transform>(spin);
  // Created before the content, which keeps the backing behind the slots.
  popup.spinBack = engine::Ref<engine::Transform>(Widgets::panel(spin, "SpinBack", {800, 800}, {}, Palette::relic));
  RectTransform& content = engine::ui::fill(spin, "SpinContent");
  popup.spinContent = engine::Ref<engine::Transform>(content);
  for (int i = 0; i < LuckySpinTable::slotCount; ++i) {
    // Slot i sits i slots clockwise from the top, where the arrow points.
    const float angle = engine::Mathf::deg2Rad * (90.f - 360.f * static_cast<float>(i) / LuckySpinTable::slotCount);
    // Only the position follows the angle; the slot itself is not turned. With eight slots, number
    // 2 would be at 90 - 90 = 0 degrees, so at {300, 0}, a quarter turn to the right of the top.
    // Being children of the content, the slots move with it when it turns.
    popup.listItem.emplace_back(Widgets::panel(content, "Slot" + std::to_string(i), {140, 100},
                                               {300.f * std::cos(angle), 300.f * std::sin(angle)}, Palette::home));
  }
  popup.arrow = engine::Ref<engine::Transform>(Widgets::panel(panel, "Arrow", {40, 100}, {0, 500}, Palette::enemy));
  // Each entry points at the popup's own field, so one loop can build and wire both decorations.
  const struct {
    const char* name;
    float x;
    engine::Ref<ItemNode3>* field;
  } decors[] = {{"SpinDecor", -430, &popup.SpinDecor}, {"RibbonDecor", 430, &popup.RibbonDecor}};
  for (const auto& decor : decors) {
    RectTransform& first = Widgets::panel(panel, std::string(decor.name) + "1", {60, 60}, {decor.x, 560}, Palette::gradeCommon);
    Widgets::panel(panel, std::string(decor.name) + "2", {60, 60}, {decor.x, 560}, Palette::gradeRare);
    Widgets::panel(panel, std::string(decor.name) + "3", {60, 60}, {decor.x, 560}, Palette::gradeLegendary);
    ItemNode3& node = first.object().addComponent<ItemNode3>();
    // The items are not assigned by hand as in the stage cell, so the three squares, named alike
    // with 1, 2 and 3 at the end, are all made first.
    node.wireDefaults();
    *decor.field = engine::Ref<ItemNode3>(node);
  }
  engine::Button& button = Widgets::button(panel, Texts::luckySpinButtonName, Texts::luckySpinButton, {0, -620},
                                           {360, 130}, Palette::buttonGo);
  button.onClick().add(engine::Ref<PopupLuckySpin>(popup), &PopupLuckySpin::onClickButtonSpin);
  // The spin button starts hidden, and the popup has to show it through buttonSpin.
  button.object().setActive(false);
  popup.buttonSpin = engine::Ref<engine::SceneObject>(button.object());
}

// Opens one of the two screens that are plain Popups and so can be told apart only by id. Gives
// null when there is no canvas or the popup did not open.
Popup* openHost(std::string_view id) {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  return canvas ? canvas->showPopup<Popup>(id).get() : nullptr;
}

}  // namespace

void registerMetaQuests() {
  engine::TemplateOptions ui;
  ui.ui = true;
  // The row templates are registered before the popups, so they can be loaded whenever a popup
  // builder asks for them.
  engine::Resources::registerTemplate(questRowPath, buildQuestRow, ui);
  engine::Resources::registerTemplate(achievementRowPath, buildAchievementRow, ui);
  engine::Resources::registerTemplate(stageRowPath, buildStageRow, ui);
  // One builder serves both reward types; only the path, which ends in the type's name, differs.
  for (SpinRewardType type : {SpinRewardType::Diamond, SpinRewardType::Gold})
    engine::Resources::registerTemplate(
        ResourceLoader::joinPath({ResourcePaths::itemLuckySpin, engine::enumName(type)}), buildSpinCell, ui);
  PopupTemplate::registerPopup<PopupQuest>({}, buildPopupQuest);
  // The two plain Popup hosts need ids of their own, while the quest popup and the wheel have
  // their own types and pass an empty id.
  PopupTemplate::registerPopup<Popup>(Texts::achievementPanelId, buildAchievementHost);
  PopupTemplate::registerPopup<Popup>(Texts::stageAchievementListId, buildStageHost);
  PopupTemplate::registerPopup<PopupLuckySpin>({}, buildPopupLuckySpin);
}

engine::Ref<PopupQuest> showPopupQuest() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  // Without a canvas the caller gets an empty Ref, so the result has to be tested before use.
  return canvas ? canvas->showPopup<PopupQuest>() : engine::Ref<PopupQuest>();
}

engine::Ref<Popup> showPanelAchievement() {
  Popup* host = openHost(Texts::achievementPanelId);
  if (!host) return {};
  if (PanelAchievement* panel = host->object().getComponentInChildren<PanelAchievement>()) {
    // The content must be loaded by now, since it is used without a test. Rows are filled before
    // init, and the scroll length is set last because it depends on how many rows there are.
    panel->fillRows(ContentLoader::content()->listAchievementAsset);
    panel->init();
    if (engine::Transform* rows = panel->layout.get())
      fitScrollContent(*rows, static_cast<int>(panel->rows().size()), kAchievementRowHeight);
  }
  return engine::Ref<Popup>(*host);
}

engine::Ref<Popup> showStageAchievements() {
  Popup* host = openHost(Texts::stageAchievementListId);
  if (!host) return {};
  // The path follows the names given in buildStageHost and scrollList. If it is not found, the
  // popup is still returned, only without rows.
  engine::Transform* layout = host->transform().find("Panel/Stages/Layout/Rows");
  if (!layout) return engine::Ref<Popup>(*host);
  // Clears the rows of an earlier opening so they do not pile up. Going from last to first keeps
  // the remaining indices valid even if a child leaves the list at once.
  for (int i = layout->childCount() - 1; i >= 0; --i) engine::destroy(layout->child(i).object());
  const auto rowTemplate = engine::TemplateOf<ILvStageAchievement>(engine::Resources::load<engine::Template>(stageRowPath));
  int stageIndex = 0;
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& asset : registry->listStageAchievementAsset) {
      if (engine::Ref<ILvStageAchievement> row = engine::instantiate(rowTemplate, layout)) row->setData(asset, stageIndex);
      // Counts up even when no row could be made, so each stage index stays equal to the asset's
      // place in the list.
      ++stageIndex;
    }
  // By now stageIndex is the number of assets. Three stages need 3 * 690 = 2070, so the list grows
  // by 390; with no registry it is 0 and the list keeps the view's height.
  fitScrollContent(*layout, stageIndex, kStageRowHeight);
  return engine::Ref<Popup>(*host);
}

engine::Ref<PopupLuckySpin> showPopupLuckySpin() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  return canvas ? canvas->showPopup<PopupLuckySpin>() : engine::Ref<PopupLuckySpin>();
}

}  // namespace game
