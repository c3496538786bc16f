/*
 * Gates payment on the cached row snapshot, and after a grant spends the use before anything
 * redraws from the row.
 */
#include "meta/shop/ItemPackageNonIapTimedInterval.h"

#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "meta/Texts.h"
#include "meta/shop/ShopTimedRow.h"
#include "ui/UiCountdownTimedReward.h"

namespace game {

void ItemPackageNonIapTimedInterval::onEnable() {
  loadPackage();
  updateUi();
}

void ItemPackageNonIapTimedInterval::refreshSnapshot() { snapshot = ShopTimedRow::read(timedRewardId); }

void ItemPackageNonIapTimedInterval::updateUi() {
  ItemPackageNonIap::updateUi();
  refreshSnapshot();
  if (UiCountdownTimedReward* countdown = uiCountdown.get()) countdown->updateCountdownStatus();
}

void ItemPackageNonIapTimedInterval::checkToBuyProduct(std::function<void()> onSuccessCallback) {
  // The snapshot dates from the last refresh; an empty one is treated like a count of 0, and the
  // callback is then dropped.
  if (snapshot && snapshot->availableCount > 0) {
    ItemPackageNonIap::checkToBuyProduct(std::move(onSuccessCallback));
    return;
  }
  traceBuy("notReady");
  ShopTimedRow::toast(Texts::shopTimedNotReady);
}

void ItemPackageNonIapTimedInterval::onRewarded() {
  // Must come first: updateUi and the chest slot's action both read the row again and would
  // otherwise still find the spent use.
  TimedRewardScheduler::countToNextReward(timedRewardId, 1);
  updateUi();
  if (onRewardedAction) onRewardedAction();
  EventBus::triggerEvent(OnProductPackageRewarded{});
}

}  // namespace game
