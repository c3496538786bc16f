/*
 * Grants a reward list, then plays it back item by item on a coroutine. setData does the saving
 * and counts the chests before the routine starts; the routine then sends each item either to
 * showRow or to waitForChest, which holds up the rest of the list. The pending chest count links
 * the two halves: setData raises it, waitForChest lowers it, and Close and onBackPress refuse
 * while it is above zero.
 */
#include "meta/PopupListPackageReward.h"

#include <string>

#include "data/Currencies.h"
#include "data/RewardService.h"
#include "data/StaminaStore.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCounters.h"
#include "meta/ILvPackageReward.h"
#include "meta/PackageItemText.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/PopupTemplate.h"
#include "ui/Palette.h"
#include "ui/ResourceCounters.h"
#include "ui/SoundManager.h"
#include "ui/Widgets.h"

namespace game {

namespace {

constexpr const char* rowPath = "Meta/ILvPackageReward";
// Used for both the row template and the grid cell, so the two must change together. Four columns
// take 4 * 200 + 3 * 20 = 860 of the grid's 900 width.
constexpr engine::Vector2 kRowSize{200, 200};

/// Hosts the list's showing routines.
class RewardListRoutines : public engine::Behaviour {};

bool isChest(RewardType type) { return type == RewardType::NormalChest || type == RewardType::SpecialChest; }

// Any type other than SpecialChest maps to NormalChest, so test with isChest first.
PackageType chestPackage(RewardType type) {
  return type == RewardType::SpecialChest ? PackageType::SpecialChest : PackageType::NormalChest;
}

}  // namespace

void PopupListPackageReward::setData(List list, std::string_view description, bool alsoSaveReward) {
  if (!list) list = std::make_shared<std::vector<PackageItem>>();
  listReward = list;
  if (!description.empty())
    if (engine::Text* text = textDescription.get()) text->setText(std::string(description));
  engine::trace::emit(Texts::traceRewardListOpen, {{"items", describePackageItems(*list)}, {"grant", alsoSaveReward}});
  // The whole grant, saved store by store, before the first row: closing early keeps it.
  if (alsoSaveReward) RewardService::saveReward(*list);
  // Counted before the routine starts, so closing is already refused during the first delay. The
  // count adds up over calls: a list with two chest items and then one with a single chest item
  // give 3. An item counts once whatever its amount, because it opens one popup.
  for (const PackageItem& item : *list)
    if (isChest(item.rewardType)) ++pendingChests_;
  engine::Behaviour* host = routineHost ? routineHost.get() : this;
  host->startRoutine(coroutineShowListReward(std::move(list)));
}

engine::Routine PopupListPackageReward::coroutineShowListReward(List list) {
  // The first item comes after both waits, 0.3 + 0.09 = 0.39 seconds, plus the frame showReward
  // skips; later ones follow 0.09 seconds and a frame after the item before has finished.
  co_await engine::seconds(firstItemDelay);
  // By index: the caller's list may grow while it is shown.
  for (std::size_t i = 0; i < list->size(); ++i) {
    co_await engine::seconds(itemInterval);
    co_await showReward((*list)[i], static_cast<int>(i));
  }
}

// Kept out of the routine, which holds the wait only through the lambda it waits on.
std::shared_ptr<PopupListPackageReward::ChestWait> PopupListPackageReward::openChest(const PackageItem& reward) {
  auto wait = std::make_shared<ChestWait>();
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    wait->chest = canvas->showPopupOpenChest(chestPackage(reward.rewardType), reward.amount);
  if (Popup* popup = wait->chest.get()) {
    // The listener holds the wait weakly: if the routine has ended and dropped it, a late close
    // finds nothing to mark and does no harm.
    std::weak_ptr<ChestWait> weak = wait;
    popup->setClosedListener([weak] {
      if (auto w = weak.lock()) w->done = true;
    });
  } else {
    // The empty chest Ref left here ends waitForChest at its first test, so the list goes on and
    // the pending count still falls.
    engine::log::error("PopupListPackageReward: the chest popup did not open; its chest is skipped");
  }
  return wait;
}

// Takes the item by value, so the coroutine owns its copy; a reference into the list could dangle
// if the vector grew during a wait.
engine::Routine PopupListPackageReward::showReward(PackageItem reward, int index) {
  co_await engine::nextFrame();
  if (isChest(reward.rewardType))
    co_await waitForChest(reward);
  else
    showRow(reward, index);
}

engine::Routine PopupListPackageReward::waitForChest(PackageItem reward) {
  // A chest popup torn down without closing (a scene change) releases the list too. Made before
  // the wait, not inside it: GCC 12 destroys a lambda temporary of a co_await twice.
  auto closed = engine::until([wait = openChest(reward)] {
    // Ends on the first of three: the close listener ran, the chest object is gone, or it is no
    // longer active in the scene.
    return wait->done || !wait->chest || !wait->chest->object().activeInHierarchy();
  });
  co_await closed;
  // Lowered only after the wait, so the list popup cannot close while the chest popup is still up.
  if (pendingChests_ > 0) --pendingChests_;
}

// The sound and the trace do not depend on the row being made. index is the place in the whole
// list, chests included: a gold item after one chest traces as 1.
void PopupListPackageReward::showRow(const PackageItem& reward, int index) {
  engine::Transform* grid = gridLayout.get();
  engine::Ref<ILvPackageReward> row;
  if (grid && itemPrefab) row = engine::instantiate(itemPrefab, grid);
  if (ILvPackageReward* r = row.get()) {
    r->setData(reward);
    rows.push_back(row);
  }
  if (SoundManager* sound = SoundManager::existing()) sound->playReward();
  engine::trace::emit(Texts::traceRewardListRow, {{"index", index},
                                                  {"type", engine::enumName(reward.rewardType)},
                                                  {"amount", reward.amount}});
}

bool PopupListPackageReward::onBackPress() {
  if (pendingChests_ > 0) return false;
  return Popup::onBackPress();
}

void PopupListPackageReward::Close() {
  if (pendingChests_ > 0) return;
  Popup::Close();
}

// The amounts were saved back in setData, so the counters only need a redraw once the popup is out
// of the way.
void PopupListPackageReward::onPopupAction(PopupState state) {
  if (state != PopupState::Closed) return;
  InstanceStack<UiResourceDiamond>::refreshAll();
  InstanceStack<UiResourceCoin>::refreshAll();
  InstanceStack<UiResourceGoldenKey>::refreshAll();
  InstanceStack<UiResourceStamina>::refreshAll();
  InstanceStack<UiResourceHammer>::refreshAll();
  InstanceStack<UiResourceBigCoin>::refreshAll();
}

void PopupListPackageReward::registerTemplates() {
  engine::TemplateOptions ui;
  ui.ui = true;
  // The row is registered before the popup, whose builder loads it by rowPath.
  engine::Resources::registerTemplate(rowPath, [](engine::SceneObject& root) {
    engine::rectOf(root)->setSizeDelta(kRowSize);
    ILvPackageReward& row = root.addComponent<ILvPackageReward>();
    row.iconHolder = engine::Ref<engine::Transform>(engine::ui::fill(*engine::rectOf(root), "IconHolder"));
  }, ui);
  PopupTemplate::registerPopup<PopupListPackageReward>({}, [](PopupListPackageReward& popup) {
    popup.hideOnTouchOut = true;
    engine::Ref<engine::SceneObject> routines = engine::SceneObject::create("Routines", &popup.transform());
    popup.routineHost = engine::Ref<engine::Behaviour>(routines->addComponent<RewardListRoutines>());
    engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {960, 960});
    Widgets::panel(panel, "TitleBand", {960, 150}, {0, 405}, Palette::panelTitle);
    popup.textDescription = engine::Ref<engine::Text>(
        Widgets::label(panel, "Description", Texts::rewardListTitle, {0, 405}, 44, {900, 140}));
    engine::RectTransform& grid = Widgets::panel(panel, "Grid", {900, 620}, {0, 20}, Palette::card);
    engine::GridLayoutGroup& layout = grid.object().addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(kRowSize);
    layout.setSpacing({20, 20});
    layout.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 4);
    popup.gridLayout = engine::Ref<engine::Transform>(grid);
    popup.itemPrefab = engine::TemplateOf<ILvPackageReward>(engine::Resources::load<engine::Template>(rowPath));
    engine::Button& close = Widgets::button(panel, "ButtonClose", Texts::rewardListClose, {0, -380}, {300, 130});
    close.onClick().add(engine::Ref<PopupListPackageReward>(popup), &PopupListPackageReward::onClickButtonClose);
  });
}

}  // namespace game
