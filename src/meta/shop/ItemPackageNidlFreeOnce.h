#pragma once
// ItemPackageNidlFreeOnce: a daily-limit offer whose first step of a full row is free. The free
// grant uses a step of the limit too, so a limit of 3 gives one free use and two paid ones a day.
// Its dot is lit while it is free.
#include "engine/core/Ref.h"
#include "meta/shop/ItemPackageNonIapDailyLimit.h"
#include "ui/INotificationHolder.h"

namespace game {

class ItemNode;

class ItemPackageNidlFreeOnce : public ItemPackageNonIapDailyLimit, public INotificationHolder {
 public:
  /// Positive: the free look; negative: the price look.
  engine::Ref<ItemNode> nodeFreeOnce;

  /// The daily-limit redraw, then the free look.
  void updateUi() override;
  /// Free: the grant at once, without payment. Otherwise the daily-limit press.
  void onClick() override;

  bool isFreeNow() const;

  bool isNotificationEnabled() const override { return true; }
  void refreshNotification() override;
  bool hasNotification() const override { return isFreeNow(); }

 protected:
  /// loadPackage and the daily-limit redraw; the free look is switched a frame later, since the
  /// objects under one being switched on cannot be switched in its enable walk.
  void onEnable() override;
};

}  // namespace game
