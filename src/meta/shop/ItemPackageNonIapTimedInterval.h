#pragma once
// ItemPackageNonIapTimedInterval: a shop offer with one use per available step of its scheduler
// row and a countdown to the next step. After each grant it uses the step, redraws, runs its
// on-rewarded action (the chest slot's) and then publishes OnProductPackageRewarded.
#include <functional>
#include <optional>

#include "data/TimedRewardScheduler.h"
#include "engine/core/Ref.h"
#include "meta/shop/ItemPackage.h"

namespace game {

class UiCountdownTimedReward;

class ItemPackageNonIapTimedInterval : public ItemPackageNonIap {
 public:
  TimedRewardId timedRewardId = TimedRewardId::None;
  /// Restarted on every redraw (may be none; unbound it does nothing).
  engine::Ref<UiCountdownTimedReward> uiCountdown;

  std::optional<TimedRewardSnapshot> snapshot;
  std::function<void()> onRewardedAction;

  /// The price text, the row's snapshot, the countdown.
  void updateUi() override;
  /// The payment only with a use available; otherwise the toast.
  void checkToBuyProduct(std::function<void()> onSuccessCallback) override;
  /// Uses one step, redraws, runs the action, publishes OnProductPackageRewarded.
  void onRewarded() override;

  void setOnRewardedAction(std::function<void()> action) { onRewardedAction = std::move(action); }
  void refreshSnapshot();

 protected:
  void onEnable() override;
};

}  // namespace game
