#pragma once
// PopupPurchaseItem: one item for a price in a game currency or an ad. The purchase pays first
// (a short currency shows its toast, a failed ad calls nothing), then grants the item and closes;
// one purchase per opening.
#include "data/config/PackageItem.h"
#include "data/config/PackagePricing.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Transform;
}

namespace game {

class ButtonPrice;
class ItemResource;

class PopupPurchaseItem : public Popup {
 public:
  engine::Ref<engine::Transform> itemResourceContainer;
  engine::Ref<engine::Transform> iconCurrencyContainer;
  engine::Ref<ButtonPrice> buttonPrice;

  void setData(const PackageItem& item, const PackagePricing& pricing);
  void onClickButtonPurchase();
  void onClickButtonClose() { Close(); }
  const engine::Ref<ItemResource>& itemWidget() const { return item_; }

  static void buildTemplate(PopupPurchaseItem& popup);

 private:
  PackageItem packageItem_;
  PackagePricing pricing_;
  engine::Ref<ItemResource> item_;
};

}  // namespace game
