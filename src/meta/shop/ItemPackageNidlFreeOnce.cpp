/*
 * Chooses between a free grant and the daily-limit purchase by testing the cached snapshot against
 * the row's info, so a press acts on the last count read.
 */
#include "meta/shop/ItemPackageNidlFreeOnce.h"

#include "meta/shop/ShopTimedRow.h"

namespace game {

bool ItemPackageNidlFreeOnce::isFreeNow() const { return ShopTimedRow::isFull(snapshot, rewardInfo); }

void ItemPackageNidlFreeOnce::onEnable() {
  loadPackage();
  // Names the base redraw, because this class's own updateUi would switch the look within this
  // call.
  ItemPackageNonIapDailyLimit::updateUi();
  startRoutine(ShopTimedRow::showFreeLookNextFrame(nodeFreeOnce, [this] { return isFreeNow(); }));
}

void ItemPackageNidlFreeOnce::updateUi() {
  ItemPackageNonIapDailyLimit::updateUi();
  ShopTimedRow::showFreeLook(nodeFreeOnce, isFreeNow());
}

void ItemPackageNidlFreeOnce::onClick() {
  if (!isFreeNow()) {
    ItemPackageNonIapDailyLimit::onClick();
    return;
  }
  grantFree();
}

void ItemPackageNidlFreeOnce::refreshNotification() {
  loadPackage();
  refreshSnapshot();
}

}  // namespace game
