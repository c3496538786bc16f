/*
 * Binds reward rows, shows what each is worth now, and hands all of them over in one claim.
 * Refreshing ends by restarting the countdown, and the countdown ends by refreshing, so the two
 * keep each other going until the full mark stops the loop. A claim raises a flag that holds the
 * button off until the reward list closes, when the rows are bound and read again.
 */
#include "meta/PopupOfflineReward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "data/OfflineRewardCalculator.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Trace.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/IlvOfflineReward.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
int bankedSteps() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::OfflineReward).availableCount; }
}  // namespace

void PopupOfflineReward::onEnable() {
  bindRows();
  refreshAmounts();
}

// Stops at the shorter of the two lists, so spare rows keep their old data and spare kinds go
// unshown.
void PopupOfflineReward::bindRows() {
  const std::vector<PackageItem>& kinds = OfflineRewardCalculator::offlineRewardKinds();
  for (std::size_t i = 0; i < listOfflineReward.size() && i < kinds.size(); ++i)
    if (IlvOfflineReward* row = listOfflineReward[i].get()) row->setData(kinds[i]);
}

void PopupOfflineReward::refreshAmounts() {
  bool anyAmount = false;
  for (const engine::Ref<IlvOfflineReward>& row : listOfflineReward) {
    if (!row) continue;
    const int amount = OfflineRewardCalculator::buildAmountReward(row->packageItem.rewardType);
    row->updateUi(amount);
    anyAmount = anyAmount || amount != 0;
  }
  // Banked steps that arrive while a claim's reward list is still open do not enable the button
  // again.
  isReadyClaim_ = anyAmount && !isClaiming_;
  if (engine::Button* button = butonClaim.get()) button->setInteractable(isReadyClaim_);
  if (isReadyClaim_) CheckNotificationEvent::trigger();
  restartCountdown();
}

void PopupOfflineReward::Open() {
  Popup::Open();
  restartCountdown();
}

// The old routine is stopped first, so at most one countdown writes the time text. None starts
// when the popup is full or not live.
void PopupOfflineReward::restartCountdown() {
  if (countdown_) stopRoutine(countdown_);
  countdown_ = {};
  const bool full = bankedSteps() >= fullSteps;
  if (ItemNode* node = nodeTextCountdown_Full.get()) node->setPositive(!full);
  if (!full && isLive()) countdown_ = startRoutine(coroutineCountDown());
}

void PopupOfflineReward::onClickClaim() {
  if (!isReadyClaim_ || isClaiming_) return;
  // The steps taken are the steps banked now: the amounts are read afresh, then the row is emptied.
  const int steps = bankedSteps();
  std::vector<PackageItem> list;
  for (const engine::Ref<IlvOfflineReward>& row : listOfflineReward) {
    if (!row) continue;
    row->updateUi(OfflineRewardCalculator::buildAmountReward(row->packageItem.rewardType));
    list.push_back(row->packageItem);
  }
  // Runs after the rows are read, because the amounts come from the banked steps that this clears.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::OfflineReward);
  isClaiming_ = true;
  isReadyClaim_ = false;
  if (engine::Button* button = butonClaim.get()) button->setInteractable(false);
  engine::trace::emit(Texts::traceOfflineClaim, {{"steps", steps}});

  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Ref<Popup> rewardList =
      canvas ? canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(std::move(list)), Texts::offlineRewardListDescription, true)
             : engine::Ref<Popup>();
  // The listener holds a reference that is tested before use, as the popup may be gone when the
  // list closes. Without a list it runs at once, so the claiming flag cannot stay set.
  auto afterList = [self = engine::Ref<PopupOfflineReward>(*this)] {
    if (!self) return;
    self->isClaiming_ = false;
    self->bindRows();
    self->refreshAmounts();
    CheckNotificationEvent::trigger();
  };
  if (Popup* shown = rewardList.get())
    shown->setClosedListener(std::move(afterList));
  else
    afterList();
}

engine::Routine PopupOfflineReward::coroutineCountDown() {
  std::int64_t seconds = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::OfflineReward, true).secondsToNext;
  while (true) {
    if (engine::Text* text = textTime.get())
      text->setText(CommonUtils::formatTimerHours(seconds < 0 ? 0 : seconds, Texts::offlineRewardTimerFormat));
    co_await engine::seconds(GameConstants::waitOneSecond);
    // With 2 seconds left the text shows 2, 1 and 0, and the refresh comes after the third wait.
    // The handle is emptied first, otherwise restartCountdown would stop the routine that is
    // calling it.
    if (seconds <= 0) {
      // A step is due: read the count again (which starts the next countdown, or the full mark).
      countdown_ = {};
      refreshAmounts();
      co_return;
    }
    --seconds;
  }
}

}  // namespace game
