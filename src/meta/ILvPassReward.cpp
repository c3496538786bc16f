/*
 * Shows one day of the pass as two reward cells, lets the player claim the free one, and builds
 * the row's template. registerTemplate has to run before a row is requested from templatePath;
 * buildRow then makes both cells and stores them in mapUiReward. setData fills them from pack1 and
 * pack2 and calls updateStatus for each track. Status reads and claims share day_ and key_, so
 * both must name the same entry.
 */
#include "meta/ILvPassReward.h"

#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Build.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/RectTransform.h"
#include "meta/EconomyTexts.h"
#include "meta/RewardTile.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemResource.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

void showIf(const engine::Ref<engine::SceneObject>& item, bool on) {
  if (engine::SceneObject* o = item.get()) o->setActive(on);
}

// The amount is set after the tile is replaced, so it lands on the new tile and carries the pass
// prefix.
void fill(UiRewardTriStatus* status, const PackageItem& item) {
  if (!status) return;
  replaceRewardTile(status->item, status->iconContainer.get(), item);
  if (ItemResource* tile = status->item.get()) tile->setAmount(item.amount, Texts::passAmountPrefix);
}

}  // namespace

void ILvPassReward::setData(int day, const PairPackageItemAsset& asset) {
  day_ = day;
  asset_ = asset;
  fill(mapUiReward[0].get(), asset.pack1);
  fill(mapUiReward[1].get(), asset.pack2);
  updateStatus(PassTrack::Free);
  updateStatus(PassTrack::Iap);
}

void ILvPassReward::updateStatus(PassTrack track) {
  // The track's number is the slot in mapUiReward, so Free must stay 0 and Iap 1 to match setData
  // and buildRow.
  UiRewardTriStatus* status = mapUiReward[static_cast<std::size_t>(track)].get();
  if (!status) return;
  const OnlineRewardStatus s = PassRewardData::getRewardStatus(day_, key_, track);
  // Three comparisons with one status, so at most one of the free cell's markers is on.
  if (track == PassTrack::Free) {
    showIf(status->markerClaimed, s == OnlineRewardStatus::Claimed);
    showIf(status->markerReadyClaim, s == OnlineRewardStatus::ReadyClaim);
    showIf(status->markerInProgress, s == OnlineRewardStatus::InProgress);
    return;
  }
  // On the second track the lock and in-progress markers stay on and the ready marker off whatever
  // the status; only the claimed marker follows the saved data.
  showIf(status->markerLock, true);
  showIf(status->markerInProgress, true);
  showIf(status->markerReadyClaim, false);
  showIf(status->markerClaimed, s == OnlineRewardStatus::Claimed);
}

void ILvPassReward::onClickToClaimFree() {
  // The claim button is not switched with the status, so the refusal happens here, on a fresh
  // read.
  if (PassRewardData::getRewardStatus(day_, key_, PassTrack::Free) != OnlineRewardStatus::ReadyClaim) return;
  // Saved before the reward list opens: a second tap reads Claimed and returns above.
  PassRewardData::setClaimedDayReward(day_, key_, PassTrack::Free);
  updateStatus(PassTrack::Free);
  engine::trace::emit(Texts::tracePassClaim, {{"key", std::string_view(key_)}, {"day", std::int64_t{day_}}});
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(asset_.pack1, Texts::passListDescription, true);
}

namespace {

engine::Ref<UiRewardTriStatus> buildStatus(engine::RectTransform& row, std::string_view name, float x, bool locked) {
  engine::RectTransform& cell = Widgets::panel(row, name, {300, 200}, {x, 0}, Palette::card);
  UiRewardTriStatus& status = cell.object().addComponent<UiRewardTriStatus>();
  status.iconContainer = engine::Ref<engine::Transform>(Widgets::panel(cell, "IconContainer", {130, 130}, {-70, 0}, Palette::track));
  status.markerInProgress =
      engine::Ref<engine::SceneObject>(Widgets::label(cell, "MarkerInProgress", Texts::passInProgress, {80, -50}, Palette::textSize, {130, 60}).object());
  status.markerReadyClaim =
      engine::Ref<engine::SceneObject>(Widgets::label(cell, "MarkerReadyClaim", Texts::passReady, {80, 0}, Palette::textSize, {130, 60}).object());
  status.markerClaimed =
      engine::Ref<engine::SceneObject>(Widgets::label(cell, "MarkerClaimed", Texts::passClaimed, {80, 50}, Palette::textSize, {130, 60}).object());
  // Without a lock, markerLock stays empty, which showIf accepts.
  if (locked)
    status.markerLock =
        engine::Ref<engine::SceneObject>(Widgets::label(cell, "MarkerLock", Texts::passLocked, {80, 0}, Palette::textSize, {130, 60}).object());
  return engine::Ref<UiRewardTriStatus>(status);
}

void buildRow(engine::SceneObject& root) {
  engine::RectTransform& row = *engine::rectOf(root);
  row.setSizeDelta({820, 220});
  ILvPassReward& item = root.addComponent<ILvPassReward>();
  // Cells 300 wide placed 400 apart leave a gap of 100 between them.
  item.mapUiReward[0] = buildStatus(row, "Free", -200, false);
  item.mapUiReward[1] = buildStatus(row, "Second", 200, true);
  engine::Button& claim = Widgets::button(*engine::rectOf(item.mapUiReward[0]->object()), "ButtonClaim", Texts::passReady,
                                          {80, 0}, {140, 130}, Palette::buttonGo);
  // Bound through a Ref to the row component, as the method needs that row's day_, key_ and
  // asset_.
  claim.onClick().add(engine::Ref<ILvPassReward>(item), &ILvPassReward::onClickToClaimFree);
}

}  // namespace

void ILvPassReward::registerTemplate() {
  engine::TemplateOptions ui;
  // buildRow dereferences the root's RectTransform without a check, so the template is registered
  // as a UI one.
  ui.ui = true;
  engine::Resources::registerTemplate(templatePath, buildRow, ui);
}

}  // namespace game
