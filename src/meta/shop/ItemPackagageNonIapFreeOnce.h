#pragma once
// ItemPackagageNonIapFreeOnce: a shop offer whose first use in each cycle of its scheduler row is
// free. While the row is full (no step of the cycle used) a press grants without payment and uses
// one step; otherwise the offer is a plain paid one with no limit. Its dot is lit while it is free.
#include <optional>

#include "data/TimedRewardScheduler.h"
#include "engine/core/Ref.h"
#include "meta/shop/ItemPackage.h"
#include "ui/INotificationHolder.h"

namespace game {

class ItemNode;

class ItemPackagageNonIapFreeOnce : public ItemPackageNonIap, public INotificationHolder {
 public:
  TimedRewardId timedRewardId = TimedRewardId::None;
  /// Positive: the free look; negative: the price look.
  engine::Ref<ItemNode> nodeFreeOnce;

  std::optional<TimedRewardSnapshot> snapshot;
  std::optional<TimedRewardInfo> rewardInfo;

  /// The base, then the row.
  void loadPackage() override;
  /// The price text, the row's snapshot, the free look.
  void updateUi() override;
  /// Free: grant, use one step, redraw. Otherwise the plain paid press.
  void onClick() override;

  void refreshSnapshot();
  bool isFreeNow() const;

  bool isNotificationEnabled() const override { return true; }
  void refreshNotification() override;
  bool hasNotification() const override { return isFreeNow(); }

 protected:
  /// loadPackage and updateUi; the free look is switched a frame later, since the objects under
  /// one being switched on cannot be switched in its enable walk.
  void onEnable() override;
};

}  // namespace game
