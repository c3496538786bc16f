/*
 * Compares the diamonds held with the asset's own price for both the price text and the dot, and
 * rewrites the text after a grant.
 */
#include "meta/shop/ItemPackageNonIapArtifact.h"

#include "data/Currencies.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/GameConstants.h"

namespace game {

namespace {

// An asset without pricing is read as a default-constructed PackagePricing.
int definitionPrice(const ProductPackageAsset& asset) { return asset.packagePricing.value_or(PackagePricing{}).price; }

}  // namespace

void ItemPackageNonIapArtifact::refreshPriceText() {
  engine::Text* text = textPrice.get();
  if (!text || !packageAsset) return;
  const int held = DiamondResource::value();
  const int price = definitionPrice(*packageAsset);
  // Equality counts as enough here: 50 held at a price of 50 takes colorEnough.
  text->setText(engine::format(Texts::shopArtifactPriceFormat,
                               held >= price ? GameConstants::colorEnough : GameConstants::colorNotEnough, held, price));
}

void ItemPackageNonIapArtifact::onRewarded() {
  ItemPackageNonIap::onRewarded();
  refreshPriceText();
}

bool ItemPackageNonIapArtifact::hasNotification() const {
  // Strictly above: at a price of 50, 50 held leaves the dot unlit and 51 lights it.
  return packageAsset && DiamondResource::value() > definitionPrice(*packageAsset);
}

}  // namespace game
