/*
 * Builds a shop offer's cells and texts from its package definition, and runs the purchase for the
 * priced kind. A press goes from onClick to checkToBuyProduct, which takes the price and calls
 * back into grantPackage, and that ends in onRewarded. A rewarded ad answers later through the
 * same callback, so code after checkToBuyProduct cannot assume that the grant has happened.
 * Derived offers change single steps of this path by overriding them.
 */
#include "meta/shop/ItemPackage.h"

#include <memory>
#include <string>

#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "meta/RewardTile.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemResource.h"

namespace game {

void ItemPackage::updateUi() { refreshPriceText(); }

void ItemPackage::start() {
  loadPackage();
  updateUi();
}

void ItemPackage::loadPackage() {
  if (isLoaded) return;
  // Set before the lookup, so a type without a definition is logged once and not looked up again
  // on later calls.
  isLoaded = true;
  packageAsset = RewardService::getPackageAsset(packageType);
  if (!packageAsset) {
    engine::log::warning(std::string(Texts::shopNoPackage) + std::string(engine::enumName(packageType)));
    return;
  }
  buildContent();
}

void ItemPackage::buildContent() {
  if (!packageAsset) return;
  const std::vector<PackageItem>& items = packageAsset->listPackage;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PackageItem& item = items[i];
    if (useItemResource) {
      engine::Ref<ItemResource> cell;
      // With fewer containers than items the extra items get a null container instead of an index
      // past the end.
      engine::Transform* container = i < listIconContainer.size() ? listIconContainer[i].get() : nullptr;
      replaceRewardTile(cell, container, item);
      // A missing container or template leaves a hole, so later cells keep their indices.
      listItemResource.push_back(cell);
    }
    if (i < listTextAmount.size())
      if (engine::Text* text = listTextAmount[i].get()) {
        text->setText(NumberFormatter::formatNumber(item.amount, amountPrefix, Texts::shopAffix));
        // The separate text replaces the cell's own amount, so the number is not shown twice.
        if (i < listItemResource.size())
          if (ItemResource* cell = listItemResource[i].get()) cell->hideTextAmount();
      }
  }
}

// The base returns early after its first run, but the pricing is worked out on each call, so a
// changed overridePricing or newPricing takes effect at the next load. A definition without
// pricing gives a default PackagePricing.
void ItemPackageNonIap::loadPackage() {
  ItemPackage::loadPackage();
  if (overridePricing)
    pricing = newPricing;
  else if (packageAsset)
    pricing = packageAsset->packagePricing.value_or(PackagePricing{});
}

void ItemPackageNonIap::refreshPriceText() {
  if (pricing.priceCurrency == CurrencyType::Ad || !textPrice) return;
  textPrice->setText(NumberFormatter::formatNumber(pricing.price, Texts::shopAffix, Texts::shopAffix));
}

void ItemPackageNonIap::onRewarded() { EventBus::triggerEvent(OnProductPackageRewarded{}); }

void ItemPackageNonIap::traceBuy(std::string_view result) const {
  engine::trace::emit(Texts::traceShopBuy, {{"packageType", engine::enumName(packageType)},
                                            {"currency", engine::enumName(pricing.priceCurrency)},
                                            {"price", pricing.price},
                                            {"result", result}});
}

void ItemPackageNonIap::checkToBuyProduct(std::function<void()> onSuccessCallback) {
  // Stays true for currencies without a case below, so they go straight on to the success
  // callback.
  bool paid = true;
  switch (pricing.priceCurrency) {
    case CurrencyType::Diamond: paid = DiamondResource::tryToConsume(pricing.price); break;
    case CurrencyType::Gold: paid = CoinResource::tryToConsume(pricing.price); break;
    case CurrencyType::GoldenKey: paid = GoldenKeyResource::tryToConsume(pricing.price); break;
    // Returns at once because the result is not known yet; the ad path writes its own traces and
    // owns the callback from here on.
    case CurrencyType::Ad: payWithRewardedAd(std::move(onSuccessCallback)); return;
    default: break;  // every other currency is free
  }
  traceBuy(paid ? "paid" : "short");
  if (paid && onSuccessCallback) onSuccessCallback();
}

void ItemPackageNonIap::payWithRewardedAd(std::function<void()> onSuccess) {
  traceBuy("adRequested");
  const std::string placement = engine::format(Texts::shopAdPlacementFormat, engine::enumName(packageType));
  // The offer may be destroyed while the ad is open. The reference then reads as empty and only
  // the trace is skipped; onSuccess still runs and has to check its own objects, as the one made
  // in onClick does.
  engine::Ref<ItemPackageNonIap> self(*this);
  AdHelper::showRewardedVideoValidated(
      placement,
      [self, onSuccess = std::move(onSuccess)] {
        if (self) self->traceBuy("adWatched");
        if (onSuccess) onSuccess();
      },
      nullptr);
}

void ItemPackageNonIap::onClick() {
  if (!packageAsset) {
    engine::log::warning(std::string(Texts::shopNoPackage) + std::string(engine::enumName(packageType)));
    return;
  }
  engine::Ref<ItemPackageNonIap> self(*this);
  checkToBuyProduct([self] {
    if (self) self->grantPackage();
  });
}

bool ItemPackageNonIap::grantFree() {
  if (!packageAsset) {
    engine::log::warning(std::string(Texts::shopNoPackage) + std::string(engine::enumName(packageType)));
    return false;
  }
  traceBuy("free");
  // No price is checked or taken here, so the caller must have decided beforehand that the grant
  // is free.
  grantPackage();
  return true;
}

std::vector<PackageItem> ItemPackageNonIap::buildListReward() const {
  return RewardService::buildListPackageItem(packageType, stackCount);
}

void ItemPackageNonIap::grantPackage() {
  // Held by a shared pointer so that the popup and this method can both use the list without one
  // depending on the other's lifetime.
  auto listReward = std::make_shared<std::vector<PackageItem>>(buildListReward());
  engine::trace::emit(Texts::traceShopGrant,
                      {{"packageType", engine::enumName(packageType)}, {"copies", stackCount}});
  // The list is saved directly only when there is no canvas to show the popup.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(listReward, Texts::shopAffix, true);
  else
    RewardService::saveReward(*listReward);
  // Runs right after the popup call, without waiting for an answer from it.
  onRewarded();
}

}  // namespace game
