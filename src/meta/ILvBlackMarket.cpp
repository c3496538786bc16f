/*
 * Draws one market offer and sells its slot. setData copies the offer and its index, replaces the
 * reward widget and ends in refreshState, which a purchase runs again. Whether the slot is sold is
 * not kept in the row: it is read from BlackMarketData by itemIndex, so the index must be set
 * before the state is drawn.
 */
#include "meta/ILvBlackMarket.h"

#include <string>

#include "core/ResourceLoader.h"
#include "data/BlackMarketData.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/config/CurrencyType.h"
#include "engine/core/Trace.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace game {

namespace {
// The offer holds its currency as a plain number, so the enumerators are converted once for the
// comparisons below.
constexpr int kDiamond = static_cast<int>(CurrencyType::Diamond);
constexpr int kCoin = static_cast<int>(CurrencyType::Gold);
}  // namespace

void ILvBlackMarket::setData(const BlackMarketPackageItem& item, int index) {
  packageItem = item;
  itemIndex = index;
  rewardType = item.rewardType;
  if (ItemNode* node = nodeIconDiamond_Gold.get()) node->setPositive(item.priceCurrency == kDiamond);
  // The old widget goes before the new one enters the container. Clearing the reference makes
  // itemWidget() return null if the reward type has no template.
  if (itemWidget_) engine::destroyImmediate(itemWidget_->object());
  itemWidget_ = {};
  if (engine::Transform* container = itemResourceContainer.get()) {
    if (auto tpl = ResourceLoader::getTemplateItemResource(static_cast<RewardType>(item.rewardType))) {
      itemWidget_ = engine::instantiate(tpl, container);
      if (ItemResource* widget = itemWidget_.get()) {
        widget->alwaysAlignCenter = true;
        widget->setData(item.toPackageItem());
      }
    }
  }
  refreshState();
}

void ILvBlackMarket::refreshState() {
  const bool bought = BlackMarketData::isIndexPurchased(itemIndex);
  if (ButtonText* button = buttonPrice.get()) {
    button->setInteractable(!bought);
    button->setText(
        NumberFormatter::formatNumber(packageItem.price, Texts::blackMarketPricePrefix, Texts::blackMarketPriceSuffix));
  }
  if (engine::SceneObject* marker = markerSoldOut.get()) marker->setActive(bought);
}

void ILvBlackMarket::onClick() {
  // The slot is saved as bought before the grant: a second tap finds it sold.
  if (itemIndex < 0 || BlackMarketData::isIndexPurchased(itemIndex)) return;
  bool paid = true;
  if (packageItem.priceCurrency == kDiamond)
    paid = DiamondResource::tryToConsume(packageItem.price);
  else if (packageItem.priceCurrency == kCoin)
    paid = CoinResource::tryToConsume(packageItem.price);
  // Traced before the payment check, so a refused payment is recorded too, with result false.
  engine::trace::emit(
      Texts::traceBlackMarketBuy,
      {{"slot", itemIndex}, {"currency", packageItem.priceCurrency}, {"price", packageItem.price}, {"result", paid}});
  // An unpaid offer leaves the slot unsold, and the player can tap again.
  if (!paid) return;
  BlackMarketData::setPurchasedIndex(itemIndex);
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(packageItem.toPackageItem(), Texts::blackMarketRewardDescription, true);
  refreshState();
}

}  // namespace game
