/*
 * Drives one online reward row from its asset and the status held by OnlineRewardData. The flow
 * goes through updateUi, which reads the status, sets the button and marker, and keeps at most one
 * countdown running. When the countdown runs out it calls updateUi again, which moves the row on
 * to its next state. A tap on the button goes to the popup, while setClaimed records the claim for
 * this row alone.
 */
#include "meta/IlvOnLineReward.h"

#include <string>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "data/OnlineRewardData.h"
#include "data/config/OnlineRewardAsset.h"
#include "engine/ui/Text.h"
#include "meta/PopupOnlineReward.h"
#include "meta/RewardTile.h"
#include "meta/Texts.h"
#include "ui/GameConstants.h"
#include "ui/ItemResource.h"
#include "ui/Texts.h"

namespace game {

void IlvOnLineReward::setData(std::shared_ptr<const OnlineRewardAsset> asset) {
  onlineRewardAsset = std::move(asset);
  if (!onlineRewardAsset) return;
  replaceRewardTile(itemResource, iconContainer.get(), onlineRewardAsset->reward);
  if (ItemResource* tile = itemResource.get()) {
    tile->setAmount(onlineRewardAsset->reward.amount, Texts::rewardAmountPrefix);
    tile->willShowDescription = false;
  }
  if (engine::Text* des = textDes.get()) des->setText(onlineRewardAsset->formation.getFormattedContent());
  // Cleared first so that a row given a new asset can't keep an old label. The label is looked up
  // inside the in-progress item, inactive objects included, because that item may be hidden at
  // this moment.
  textCountdown_ = {};
  if (ItemNode3* node = nodeButton.get())
    if (engine::SceneObject* inProgress = node->getItem(TriState::State1))
      if (auto* label = inProgress->getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
        textCountdown_ = engine::Ref<engine::Text>(*label);
  updateUi();
}

void IlvOnLineReward::onEnable() {
  // The status depends on online time, so it may have changed while the row was disabled. Before
  // setData there is nothing to draw.
  if (onlineRewardAsset) updateUi();
}

void IlvOnLineReward::updateUi() {
  if (!onlineRewardAsset) return;
  // The cast carries the number over unchanged, so OnlineRewardStatus and RewardTriStatus must
  // keep matching values.
  rewardStatus = static_cast<RewardTriStatus>(OnlineRewardData::instance().getRewardStatus(*onlineRewardAsset));
  if (ItemNode3* node = nodeButton.get()) node->setState(ItemNode3::getStateFromRewardTriStatus(rewardStatus));
  if (engine::SceneObject* marker = markerClaimed.get()) marker->setActive(rewardStatus == RewardTriStatus::Claimed);
  // Stops the earlier countdown before another may start; otherwise repeated calls would leave
  // several routines writing the same label.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = {};
  if (rewardStatus == RewardTriStatus::InProgress && isLive()) countdown_ = startRoutine(coroutineCountDownClaimReward());
}

void IlvOnLineReward::onClickButtonClaim() {
  // Does nothing when there is no popup instance.
  if (engine::Ref<PopupOnlineReward> popup = PopupOnlineReward::instance()) popup->claimAllRewards();
}

void IlvOnLineReward::setClaimed() {
  if (!onlineRewardAsset) return;
  OnlineRewardData::instance().setClaimed(*onlineRewardAsset);
  if (engine::SceneObject* marker = markerClaimed.get()) marker->setActive(true);
  updateUi();
}

engine::Routine IlvOnLineReward::coroutineCountDownClaimReward() {
  while (true) {
    // Read afresh on every pass instead of being counted down locally, so the label follows the
    // tracked time. A missing asset counts as 0 and ends the loop after one wait.
    const int left = onlineRewardAsset ? OnlineRewardData::instance().getSecondsLeftToBeReadyClaim(*onlineRewardAsset) : 0;
    if (engine::Text* label = textCountdown_.get())
      label->setText(CommonUtils::formatTimerMins(left < 0 ? 0 : left, Texts::onlineRewardTimerFormat));
    co_await engine::seconds(GameConstants::waitOneSecond);
    // Tests the value read before the wait, so zero stays on the label for one second before the
    // row is redrawn.
    if (left <= 0) {
      // The row is claimable now: redraw it (which ends this countdown) and let the dots recount.
      countdown_ = {};
      // The handle was cleared just above, so updateUi doesn't try to stop the routine it is being
      // called from.
      updateUi();
      CheckNotificationEvent::trigger();
      co_return;
    }
  }
}

}  // namespace game
