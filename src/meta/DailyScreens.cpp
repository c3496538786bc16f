// The layouts of the daily popups, one function each, from the shared widget helpers; the templates
// are registered with the other meta popups (meta/Register.cpp).

#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/ILvDailyReward.h"
#include "meta/ILvPackageReward.h"
#include "meta/IlvOfflineReward.h"
#include "meta/IlvOnLineReward.h"
#include "meta/IlvRewardPack.h"
#include "meta/MetaPopupLayout.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupPatrolReward.h"
#include "meta/PopupRewardPack.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"
#include "ui/Palette.h"
#include "ui/PopupTemplate.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;

// Shared by registerRowTemplate and buildOnlineReward, so the row is loaded under the same path it
// was registered with.
constexpr const char* onlineRowPath = "Meta/IlvOnLineReward";
constexpr engine::Vector2 kButtonSize{400, 130};

// Dereferences without a check, so it suits only components whose object has a RectTransform.
RectTransform& rectOf(engine::Component& c) { return *engine::rectOf(c.object()); }

// A button wired to a handler of its popup, at the daily screens' size unless told.
template <class P>
engine::Button& button(RectTransform& parent, std::string_view name, std::string_view text, engine::Vector2 at, P& popup,
                       void (P::*handler)(), engine::Color color = Palette::button, engine::Vector2 size = kButtonSize) {
  // P is deduced from both the popup and the handler, so the handler must be a member of exactly
  // the popup's class; a mismatch fails to compile.
  return MetaPopupLayout::button(parent, name, text, at, popup, handler, color, size);
}

using MetaPopupLayout::framePanel;

// A cell's reward: the row makes the reward type's tile under its holder.
ILvPackageReward& packageRewardTile(engine::Transform& parent, engine::Vector2 at) {
  RectTransform& tile = Widgets::panel(parent, "Reward", {180, 180}, at, Palette::card);
  ILvPackageReward& row = tile.object().addComponent<ILvPackageReward>();
  // The holder is a child filling the tile, which keeps whatever is put under it apart from the
  // panel that carries the row component.
  row.iconHolder = engine::Ref<engine::Transform>(engine::ui::fill(tile, "IconHolder"));
  return row;
}

engine::Ref<engine::SceneObject> decoration(RectTransform& parent, std::string_view name, engine::Vector2 size,
                                            engine::Color color, engine::Vector2 at = {}) {
  // Returns the object rather than its rect, because a decoration is something to switch on and
  // off as a whole.
  return engine::Ref<engine::SceneObject>(Widgets::panel(parent, name, size, at, color).object());
}

// ---- daily login ----

constexpr engine::Vector2 kDayCell{220, 330};

void buildDailyCell(PopupDailyReward& popup, RectTransform& panel, int day, engine::Vector2 at) {
  engine::Image& frame = Widgets::gradeFrame(panel, "Day" + std::to_string(day), 1, kDayCell, at, 8);
  RectTransform& cell = rectOf(frame);
  // The frame's own object is the cell: it carries the ILvDailyReward, and the label, tile and
  // markers are its children.
  ILvDailyReward& item = cell.object().addComponent<ILvDailyReward>();
  item.frame = engine::Ref<engine::Image>(frame);
  item.textDay = engine::Ref<engine::Text>(Widgets::label(cell, "TextDay", "", {0, 120}, 36, {200, 60}));
  item.ilvPackageReward = engine::Ref<ILvPackageReward>(packageRewardTile(cell, {0, -10}));
  // The locked and claimed covers have the cell's full size, so each shades all of it; the claimed
  // one is slightly more transparent.
  item.markerLocked = decoration(cell, "MarkerLocked", kDayCell, Palette::rgb(0, 0, 0, 0.45f));
  item.frameClaimed = decoration(cell, "FrameClaimed", kDayCell, Palette::rgb(0, 0, 0, 0.35f));
  item.checkBox = decoration(cell, "CheckBox", {70, 70}, Palette::buttonGo, {60, -120});
  // A strip along the bottom edge: the cell reaches 165 below its centre, and a height of 16
  // centred at -157 spans -165 to -149.
  item.decorReadyClaim = decoration(cell, "DecorReadyClaim", {kDayCell.x, 16}, Palette::victory, {0, -157});
  // The caller goes through the days in order, so index 0 holds day 1 and index 6 holds day 7.
  popup.listItemDailyReward.push_back(engine::Ref<ILvDailyReward>(item));
}

void buildDailyReward(PopupDailyReward& popup) {
  RectTransform& panel = framePanel(popup, Texts::dailyRewardTitle, {1000, 1300});
  for (int day = 1; day <= 7; ++day) {
    // Counting from zero puts days 1 to 4 in row 0 and days 5 to 7 in row 1: day 5 gives 4 / 4 = 1
    // and 4 % 4 = 0.
    const int row = (day - 1) / 4, col = (day - 1) % 4;
    const float rowCount = row == 0 ? 4.f : 3.f;
    // Centres each row by its own cell count. Day 1 lands at (0 - 1.5) * 235 = -352.5 and day 5 at
    // (0 - 1) * 235 = -235. The step of 235 leaves 15 between cells 220 wide, and the row step of
    // 360 leaves 30 between cells 330 high.
    const float x = (static_cast<float>(col) - (rowCount - 1) / 2) * 235.f;
    buildDailyCell(popup, panel, day, {x, 280.f - row * 360.f});
  }
  // At 400 wide and centred on -230 and 230, the two buttons leave a gap of 60. Both are stored in
  // the popup so that it can reach them after the build.
  popup.buttonGet = engine::Ref<engine::Button>(button(panel, Texts::dailyButtonGetName, Texts::dailyRewardGet,
                                                       {-230, -500}, popup, &PopupDailyReward::onClickButtonGet,
                                                       Palette::buttonGo));
  popup.buttonAdx2 = engine::Ref<engine::Button>(button(panel, Texts::dailyButtonGetX2Name, Texts::dailyRewardGetX2,
                                                        {230, -500}, popup, &PopupDailyReward::onClickButtonGetX2,
                                                        Palette::buttonAd));
}

// ---- online time ----

void buildOnlineRow(engine::SceneObject& root) {
  RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({900, 190});
  root.addComponent<engine::Image>().setColor(Palette::card);
  // Repeats the size as a preferred size for the vertical list that holds the rows. Keep it equal
  // to the size delta above, or the row's fixed child positions no longer match its box.
  engine::ui::preferSize(rect, 900, 190);
  IlvOnLineReward& row = root.addComponent<IlvOnLineReward>();
  row.iconContainer = engine::Ref<engine::Transform>(Widgets::panel(rect, "Icon", {170, 170}, {-350, 0}, Palette::counter));
  row.textDes = engine::Ref<engine::Text>(Widgets::label(rect, "TextDes", "", {-60, 0}, 40, {380, 90}));
  // The three button states in one place: counting down, claim, claimed.
  RectTransform& inProgress = Widgets::panel(rect, "InProgress", {280, 120}, {290, 0}, Palette::buttonOff);
  Widgets::label(inProgress, "TextCountdown", "", {}, 40, {260, 90});
  engine::Button& claim = Widgets::button(rect, Texts::onlineButtonClaimName, Texts::onlineRewardClaim, {290, 0},
                                          {280, 120}, Palette::buttonGo);
  // The click is bound through a reference to the row component, so each row made from the
  // template handles its own claim.
  claim.onClick().add(engine::Ref<IlvOnLineReward>(row), &IlvOnLineReward::onClickButtonClaim);
  RectTransform& claimed = Widgets::panel(rect, "Claimed", {280, 120}, {290, 0}, Palette::counter);
  Widgets::label(claimed, "TextClaimed", Texts::onlineRewardClaimed, {}, 40, {260, 90});
  // The state node sits on the countdown panel and is wired only now, when all three states exist
  // under the row, so whatever it looks up among them is already there.
  ItemNode3& node = inProgress.object().addComponent<ItemNode3>();
  node.wireDefaults();
  row.nodeButton = engine::Ref<ItemNode3>(node);
  row.markerClaimed = decoration(rect, "MarkerClaimed", {900, 190}, Palette::rgb(0, 0, 0, 0.35f));
  // A new row starts without the claimed shade, which covers the full 900 by 190.
  row.markerClaimed->setActive(false);
}

void buildOnlineReward(PopupOnlineReward& popup) {
  RectTransform& panel = framePanel(popup, Texts::onlineRewardTitle, {1000, 1500});
  RectTransform& area = engine::ui::fill(panel, "Content");
  area.setAnchoredPosition({0, -60});
  // On a filled rect the size delta is added to the parent's size: 1000 by 1500 becomes 940 by
  // 1200. With the shift of 60 down, this leaves 210 free at the top for the title and 90 at the
  // bottom, and rows 900 wide still fit.
  area.setSizeDelta({-60, -300});
  engine::ui::verticalList(area, "Rows", 14);
  // The name must match the one given to verticalList just above, since the result of find is
  // dereferenced unchecked.
  popup.content = engine::Ref<engine::Transform>(*area.find("Rows"));
  // The popup keeps the row's template, not a row: the list is empty when built. The row template
  // has to be registered for this load to find it.
  popup.prefabItem = engine::TemplateOf<IlvOnLineReward>(engine::Resources::load<engine::Template>(onlineRowPath));
}

// ---- offline patrol ----

// Three cells side by side, each a Cell behaviour whose tile goes under the cell itself.
template <class Cell>
std::vector<engine::Ref<Cell>> threeCells(RectTransform& panel, std::string_view prefix, float y,
                                          engine::Ref<engine::Transform> Cell::*container) {
  std::vector<engine::Ref<Cell>> cells;
  for (int i = 0; i < 3; ++i) {
    // The offsets are -280, 0 and 280, so cells 240 wide stand 40 apart and take 800 of the
    // panel's 1000.
    RectTransform& rect =
        Widgets::panel(panel, std::string(prefix) + std::to_string(i), {240, 240}, {(i - 1) * 280.f, y}, Palette::card);
    Cell& cell = rect.object().addComponent<Cell>();
    // The member pointer lets one builder serve both cell classes, whose holder fields have
    // different names. The holder is the cell's own rect, with no inner child as in the daily
    // tile.
    cell.*container = engine::Ref<engine::Transform>(rect);
    // Stored from left to right, so the list index is the cell's place on screen.
    cells.push_back(engine::Ref<Cell>(cell));
  }
  return cells;
}

void buildOfflineReward(PopupOfflineReward& popup) {
  RectTransform& panel = framePanel(popup, Texts::offlineRewardTitle, {1000, 1100});
  popup.listOfflineReward = threeCells(panel, "Row", 170, &IlvOfflineReward::iconContainer);
  RectTransform& countdown = Widgets::panel(panel, "Countdown", {700, 100}, {0, -90}, Palette::counter);
  popup.textTime = engine::Ref<engine::Text>(Widgets::label(countdown, "TextTime", "", {}, 44, {680, 90}));
  // Same place and size as the countdown, because the two are alternative states of one line.
  RectTransform& full = Widgets::panel(panel, "Full", {700, 100}, {0, -90}, Palette::counter);
  Widgets::label(full, "TextFull", Texts::offlineRewardFull, {}, 44, {680, 90});
  // Added to the countdown once the full panel exists too, so both states are in place when the
  // node is wired.
  ItemNode& node = countdown.object().addComponent<ItemNode>();
  node.wireDefaults();
  popup.nodeTextCountdown_Full = engine::Ref<ItemNode>(node);
  popup.butonClaim = engine::Ref<engine::Button>(button(panel, Texts::offlineButtonClaimName, Texts::offlineRewardClaim,
                                                        {0, -360}, popup, &PopupOfflineReward::onClickClaim,
                                                        Palette::buttonGo));
}

void buildPatrolReward(PopupPatrolReward& popup) {
  RectTransform& panel = framePanel(popup, Texts::offlineRewardTitle, {1000, 900});
  // Neither button is stored: the popup gets their clicks through the bound handlers and has no
  // reference for changing their look later.
  button(panel, Texts::offlineButtonClaimName, Texts::patrolRewardClaim, {-230, -260}, popup,
         &PopupPatrolReward::onClickClaim, Palette::buttonGo);
  button(panel, Texts::patrolButtonBonusName, Texts::patrolRewardBonus, {230, -260}, popup, &PopupPatrolReward::onClickBonus);
}

// ---- daily hammers ----

void buildDailyTreasureHammer(PopupDailyTreasureHammer& popup) {
  RectTransform& panel = framePanel(popup, Texts::dailyHammerTitle, {1000, 900});
  Widgets::currencyIcon(panel, Widgets::Icon::Hammer, 220, {0, 90});
  Widgets::darkLabel(panel, "TextAmount", Texts::dailyHammerAmount, {0, -90}, Palette::titleSize);
  // Kept in a local because the state node is added to this button's object below. The ad button
  // and the used-up panel share its position as the other two states.
  engine::Button& free = button(panel, Texts::hammerButtonDailyName, Texts::dailyHammerFree, {0, -280}, popup,
                                &PopupDailyTreasureHammer::onClickButtonDaily, Palette::buttonGo);
  button(panel, Texts::hammerButtonAdsName, Texts::dailyHammerAd, {0, -280}, popup,
         &PopupDailyTreasureHammer::onClickButtonAds, Palette::buttonAd);
  // Wider than the buttons, 640 against 400, to hold its longer line of text; the height is the
  // same.
  RectTransform& used = Widgets::panel(panel, "UsedUp", {640, 130}, {0, -280}, Palette::buttonOff);
  Widgets::label(used, "Text", Texts::dailyHammerUsedUp, {}, 40, {620, 100});
  ItemNode3& node = free.object().addComponent<ItemNode3>();
  // Wired after the free button, the ad button and the used-up panel have been made, so the node
  // does not run ahead of any of its states.
  node.wireDefaults();
  popup.nodeButton = engine::Ref<ItemNode3>(node);
}

// ---- daily reward pack ----

void buildRewardPack(PopupRewardPack& popup) {
  RectTransform& panel = framePanel(popup, Texts::rewardPackTitle, {1000, 1000});
  // Passing the container member also selects the cell type: IlvRewardPack is deduced from it, and
  // so is the type of the returned list.
  popup.listRewardPack = threeCells(panel, "Cell", 130, &IlvRewardPack::container);
  popup.textTimeRemaining = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextTimeRemaining", "", {0, -110}));
  // The pack's claim is the game's tinted text button, in the helpers' ad look.
  RectTransform& claim = Widgets::panel(panel, Texts::packButtonClaimName, {460, 130}, {0, -300}, Palette::buttonAd);
  Widgets::darkLabel(claim, "Label", Texts::rewardPackClaim, {}, Palette::textSize, {440, 110});
  ButtonText& buttonClaim = claim.object().addComponent<ButtonText>();
  // Comes after the label is made, so the button's text child already exists when the defaults are
  // wired.
  buttonClaim.wireDefaults();
  // Makes the coloured panel's own image the graphic that the button's states act on.
  buttonClaim.setTargetGraphic(claim.object().getComponent<engine::Image>());
  buttonClaim.onClick().add(engine::Ref<PopupRewardPack>(popup), &PopupRewardPack::onClickClaimAds);
  popup.buttonClaim = engine::Ref<ButtonText>(buttonClaim);
}

}  // namespace

// The layouts stay private to this file, and these static members are the way in for code that
// knows only the popup class.
void PopupDailyReward::buildTemplate(PopupDailyReward& popup) { buildDailyReward(popup); }
void PopupOnlineReward::buildTemplate(PopupOnlineReward& popup) { buildOnlineReward(popup); }
void PopupOnlineReward::registerRowTemplate() {
  engine::TemplateOptions ui;
  ui.ui = true;
  // Registration stores the builder under the path and builds no row here. The row needs its own
  // registration because it is not a popup, and the ui option marks its root as a UI object.
  engine::Resources::registerTemplate(onlineRowPath, buildOnlineRow, ui);
}
void PopupOfflineReward::buildTemplate(PopupOfflineReward& popup) { buildOfflineReward(popup); }
void PopupPatrolReward::buildTemplate(PopupPatrolReward& popup) { buildPatrolReward(popup); }
void PopupDailyTreasureHammer::buildTemplate(PopupDailyTreasureHammer& popup) { buildDailyTreasureHammer(popup); }
void PopupRewardPack::buildTemplate(PopupRewardPack& popup) { buildRewardPack(popup); }

}  // namespace game
