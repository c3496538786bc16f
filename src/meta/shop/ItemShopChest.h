#pragma once
// ItemShopChest: the shop's slot of one chest. Its buy buttons pay through a package item (the
// chest's timed item, or another item such as a golden-key one), then queue the chest opening on
// MetaQueue; the opening shows the chest popup, which draws and grants the contents. When that
// popup closes the paying item's onRewarded runs (for the timed item: one step of its row used)
// and the queue moves on. The slot shows the timed offer while its row has a use, else the
// countdown to the next one.
#include <memory>

#include "data/ChestTimer.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ItemPackageNonIap;
class ItemPackageNonIapTimedInterval;
class UiCountdownTimedReward;

class ItemShopChest : public engine::Behaviour {
 public:
  engine::Ref<ItemPackageNonIapTimedInterval> itemPackageNonIapTimedInterval;
  engine::Ref<UiCountdownTimedReward> uiCountdownTimedReward;
  /// The timed item's row as the timed value the countdown follows (made at the start step).
  std::unique_ptr<ChestTimer> chestTimer;

  /// A chest buy button's handler: pays through item, then queues the opening.
  void onClickButtonPurchase(ItemPackageNonIap& item);
  /// Binds the countdown, shows the offer while a use is available, else the countdown.
  void refreshChestState();

 protected:
  void start() override;
  /// The countdown holds the timer by pointer: it lets go of it before the timer goes.
  void onDestroy() override;
};

}  // namespace game
