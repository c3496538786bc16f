/*
 * Writes a package's formatted price into the button text that textOrder picks, then puts a
 * matching currency icon, used purely as decoration, into the icon container.
 */
#include "ui/ButtonPrice.h"

#include "core/ResourceLoader.h"
#include "core/SceneObjectExtensions.h"
#include "data/NumberFormatter.h"
#include "data/RewardService.h"
#include "data/config/PackagePricing.h"
#include "ui/ItemResource.h"
#include "ui/Texts.h"

namespace game {

void ButtonPrice::setupPrice(const PackagePricing& pricing) {
  const std::string text = NumberFormatter::formatNumber(pricing.price, Texts::amountAffix, Texts::amountAffix);
  switch (textOrder) {
    case 0: setText(text); break;
    case 1: SceneObjectExtensions::setTextSecondary(*this, text); break;
    case 2: SceneObjectExtensions::setTextTertiary(*this, text); break;
    default: break;
  }
  const RewardType type = RewardService::currencyToRewardType(pricing.priceCurrency);
  auto icon = engine::instantiate(ResourceLoader::getTemplateItemResource(type), iconCurrencyContainer.get());
  // The price text is already set by now, so a failed icon leaves a button with just its price.
  if (!icon) return;
  icon->hideTextAmount();
  icon->setInteractable(false);
}

}  // namespace game
