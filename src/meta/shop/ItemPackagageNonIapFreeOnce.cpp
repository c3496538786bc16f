/*
 * Gives a paid offer a free press while its scheduler row is full. Both the look and the press ask
 * isFreeNow, which judges the last snapshot read, so the snapshot is refreshed before the look is
 * drawn.
 */
#include "meta/shop/ItemPackagageNonIapFreeOnce.h"

#include "meta/shop/ShopTimedRow.h"

namespace game {

void ItemPackagageNonIapFreeOnce::onEnable() {
  loadPackage();
  refreshPriceText();
  refreshSnapshot();
  startRoutine(ShopTimedRow::showFreeLookNextFrame(nodeFreeOnce, [this] { return isFreeNow(); }));
}


void ItemPackagageNonIapFreeOnce::loadPackage() {
  ItemPackageNonIap::loadPackage();
  // Read once and kept, while the snapshot is read anew on each refresh.
  if (!rewardInfo) rewardInfo = ShopTimedRow::info(timedRewardId);
}

void ItemPackagageNonIapFreeOnce::refreshSnapshot() { snapshot = ShopTimedRow::read(timedRewardId); }

bool ItemPackagageNonIapFreeOnce::isFreeNow() const { return ShopTimedRow::isFull(snapshot, rewardInfo); }

void ItemPackagageNonIapFreeOnce::updateUi() {
  refreshPriceText();
  refreshSnapshot();
  ShopTimedRow::showFreeLook(nodeFreeOnce, isFreeNow());
}

void ItemPackagageNonIapFreeOnce::onClick() {
  if (!isFreeNow()) {
    ItemPackageNonIap::onClick();
    return;
  }
  // A failed grant leaves before the step is counted, so the free use is not lost.
  if (!grantFree()) return;
  TimedRewardScheduler::countToNextReward(timedRewardId, 1);
  updateUi();
}

void ItemPackagageNonIapFreeOnce::refreshNotification() {
  loadPackage();
  refreshSnapshot();
}

}  // namespace game
