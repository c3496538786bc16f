/*
 * Runs a chest purchase from button to reward and keeps the slot's two views in step with the
 * scheduler row. A press pays through the given item, and the success callback queues an opening
 * step. Closing the popup calls the item's onRewarded, and for the timed item that calls back into
 * refreshChestState. Links between slot, item and popup go through Ref and are tested on use,
 * since callbacks may outlive their objects.
 */
#include "meta/shop/ItemShopChest.h"

#include <optional>
#include <string>

#include "core/AsyncRunner.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackage.h"
#include "meta/shop/ItemPackageNonIapTimedInterval.h"
#include "ui/CanvasGlobal.h"
#include "ui/MetaQueue.h"
#include "ui/Popup.h"
#include "ui/UiCountdownTimedReward.h"

namespace game {

namespace {

/// The queue step of one paid chest: the chest popup, and on its close the paying item's
/// onRewarded, then the step's completion. An item gone by the close still has its row's use
/// counted, so a timed chest cannot be had twice for one use.
std::shared_ptr<AsyncRunner> openingStep(engine::Ref<ItemPackageNonIap> item, PackageType packageType, int count,
                                         std::optional<TimedRewardId> row) {
  // Captures the type, count and row by value, so the step does not need the item to be alive when
  // the queue reaches it.
  return std::make_shared<AsyncRunner>([item, packageType, count, row](std::function<void()> done) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<Popup> popup = canvas ? canvas->showPopupOpenChest(packageType, count) : engine::Ref<Popup>();
    if (!popup) {
      engine::log::error(std::string(Texts::shopChestNoOpening) + std::string(engine::enumName(packageType)));
      // The step must complete on this path too, or the queue would wait on it.
      done();
      return;
    }
    popup->setClosedListener([item, row, done] {
      // Exactly one branch spends the use: onRewarded counts the row itself, so counting here as
      // well would take two. An item without a row that is gone has nothing to count.
      if (ItemPackageNonIap* paying = item.get()) {
        paying->onRewarded();
      } else if (row) {
        engine::log::warning(std::string(Texts::shopChestItemGone) + std::string(engine::enumName(*row)));
        TimedRewardScheduler::countToNextReward(*row, 1);
      }
      done();
    });
  });
}

}  // namespace

void ItemShopChest::start() {
  ItemPackageNonIapTimedInterval* item = itemPackageNonIapTimedInterval.get();
  if (!item) {
    engine::log::warning(std::string(Texts::shopChestNoItem) + " (" + object().name() + ")");
    return;
  }
  // Made before the first refreshChestState, which binds the countdown only when a timer exists.
  chestTimer = std::make_unique<ChestTimer>(item->timedRewardId);
  engine::Ref<ItemShopChest> self(*this);
  item->setOnRewardedAction([self] {
    if (ItemShopChest* slot = self.get()) slot->refreshChestState();
  });
  refreshChestState();
}

void ItemShopChest::onDestroy() {
  if (UiCountdownTimedReward* countdown = uiCountdownTimedReward.get())
    if (countdown->timedResourceHelper == chestTimer.get()) countdown->timedResourceHelper = nullptr;
}

void ItemShopChest::refreshChestState() {
  ItemPackageNonIapTimedInterval* item = itemPackageNonIapTimedInterval.get();
  if (!item) return;
  // Read fresh from the scheduler rather than from the item's cached snapshot, so the views follow
  // the step just spent: a count going from 1 to 0 hides the item and shows the countdown.
  const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(item->timedRewardId);
  UiCountdownTimedReward* countdown = uiCountdownTimedReward.get();
  if (countdown && chestTimer) countdown->init(*chestTimer);
  item->object().setActive(snapshot.availableCount > 0);
  if (countdown) countdown->object().setActive(snapshot.availableCount == 0);
}

void ItemShopChest::onClickButtonPurchase(ItemPackageNonIap& item) {
  engine::Ref<ItemPackageNonIap> paying(item);
  std::optional<TimedRewardId> row;
  // Only a timed item has a row to spend; for others row stays empty.
  if (auto* timed = dynamic_cast<ItemPackageNonIapTimedInterval*>(&item)) row = timed->timedRewardId;
  item.checkToBuyProduct([paying, row] {
    ItemPackageNonIap* bought = paying.get();
    if (!bought) return;
    MetaQueue* queue = MetaQueue::instance();
    if (!queue) {
      engine::log::error(std::string(Texts::shopChestNoOpening) + std::string(engine::enumName(bought->packageType)));
      return;
    }
    engine::trace::emit(Texts::traceChestQueued, {{"packageType", engine::enumName(bought->packageType)}});
    queue->enqueue(openingStep(paying, bought->packageType, bought->stackCount, row));
  });
}

}  // namespace game
