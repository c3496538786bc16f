#pragma once
// ItemPackageNonIapArtifact: a shop offer whose price text shows the diamonds held against the
// definition's price, in the enough or the short colour. Its dot is lit while the diamonds held
// are above that price.
#include "meta/shop/ItemPackage.h"
#include "ui/INotificationHolder.h"

namespace game {

class ItemPackageNonIapArtifact : public ItemPackageNonIap, public INotificationHolder {
 public:
  /// The diamonds held against the definition's price (also when the item overrides its pricing).
  void refreshPriceText() override;
  /// The bus event, then the price text.
  void onRewarded() override;

  bool isNotificationEnabled() const override { return true; }
  void refreshNotification() override { updateUi(); }
  bool hasNotification() const override;

 protected:
  void onEnable() override { updateUi(); }
};

}  // namespace game
