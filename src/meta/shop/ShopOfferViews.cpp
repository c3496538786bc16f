#include "meta/shop/ShopOfferViews.h"

#include <string>

#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackagageNonIapFreeOnce.h"
#include "meta/shop/ItemPackageNidlFreeOnce.h"
#include "meta/shop/ItemPackageNonIapArtifact.h"
#include "meta/shop/ItemPackageNonIapDailyLimit.h"
#include "meta/shop/ItemPackageNonIapTimedInterval.h"
#include "meta/shop/ItemShopChest.h"
#include "meta/shop/UiCountdownTimedArtifact.h"
#include "ui/ItemNode.h"
#include "ui/ItemText.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::ShopOfferViews {

namespace {

constexpr engine::Vector2 kOfferSize{500, 460};
constexpr engine::Vector2 kChestSize{340, 640};
constexpr float kIconSide = 110;
constexpr float kIconStep = 130;
constexpr int kSmallText = 30;
constexpr int kTitleText = 36;

/// An inactive panel: the builder activates it once the item is wired.
engine::RectTransform& offerRoot(engine::Transform& parent, std::string_view name, engine::Vector2 size, engine::Vector2 at) {
  engine::RectTransform& root = Widgets::panel(parent, name, size, at);
  root.object().setActive(false);
  return root;
}

/// The package's cells in a row at y (a container and an amount text under it per item), the
/// price text at priceY, and the buy button at buttonY.
engine::Button& layOut(ItemPackageNonIap& item, engine::RectTransform& root, PackageType type, float y, float priceY,
                       float buttonY) {
  item.packageType = type;
  const AssetRef<ProductPackageAsset> asset = RewardService::getPackageAsset(type);
  const int n = asset ? static_cast<int>(asset->listPackage.size()) : 0;
  for (int i = 0; i < n; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kIconStep;
    engine::RectTransform& icon = Widgets::panel(root, "Icon" + std::to_string(i), {kIconSide, kIconSide}, {x, y},
                                                 Palette::panelTitle);
    item.listIconContainer.emplace_back(icon);
    item.listTextAmount.emplace_back(Widgets::darkLabel(root, "Amount" + std::to_string(i), "", {x, y - 90}, kSmallText,
                                                        {kIconStep, 50}));
  }
  const PackagePricing pricing =
      item.overridePricing ? item.newPricing : (asset ? asset->packagePricing.value_or(PackagePricing{}) : PackagePricing{});
  const bool adPriced = pricing.priceCurrency == CurrencyType::Ad;
  item.textPrice = engine::Ref<engine::Text>(
      Widgets::darkLabel(root, "Price", adPriced ? Texts::shopAdPriceLabel : "", {0, priceY}, kTitleText, {300, 50}));
  return Widgets::button(root, Texts::shopButtonBuy, Texts::shopBuyLabel, {0, buttonY}, {300, 120},
                         adPriced ? Palette::buttonAd : Palette::button);
}

void title(engine::RectTransform& root, PackageType type, float y) {
  Widgets::darkLabel(root, "Title", engine::enumName(type), {0, y}, kTitleText, {root.size().x - 20, 60});
}

/// The free look over the price text: positive "FREE", negative the price.
engine::Ref<ItemNode> freeNode(engine::RectTransform& root, ItemPackageNonIap& item, float y) {
  engine::Text& free = Widgets::darkLabel(root, "Free", Texts::shopFreeLabel, {0, y}, kTitleText, {300, 50});
  ItemNode& node = free.object().addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(free.object());
  if (engine::Text* price = item.textPrice.get()) node.itemNegative = engine::Ref<engine::SceneObject>(price->object());
  return engine::Ref<ItemNode>(node);
}

void bindBuy(engine::Button& button, ItemPackageNonIap& item) {
  button.onClick().add(engine::Ref<ItemPackageNonIap>(item), &ItemPackageNonIap::onClick);
}

engine::Ref<engine::Text> limitText(engine::RectTransform& root) {
  return engine::Ref<engine::Text>(Widgets::darkLabel(root, "Limit", "", {0, -75}, kSmallText, {300, 50}));
}

/// An offer panel: the item of class T on an inactive panel, its title, cells, price text and buy
/// button; wire sets the class's own fields; then the panel goes live.
template <class T, class Wire>
T& buildOffer(engine::Transform& parent, std::string_view name, PackageType type, engine::Vector2 at, float priceY,
              Wire wire) {
  engine::RectTransform& root = offerRoot(parent, name, kOfferSize, at);
  auto& item = root.object().addComponent<T>();
  title(root, type, 200);
  engine::Button& buy = layOut(item, root, type, 120, priceY, -160);
  wire(item, root);
  bindBuy(buy, item);
  root.object().setActive(true);
  return item;
}

}  // namespace

ItemPackagageNonIapFreeOnce& buildFreeOnce(engine::Transform& parent, const LimitedOffer& offer, engine::Vector2 at) {
  return buildOffer<ItemPackagageNonIapFreeOnce>(parent, Texts::shopFreeOnceName, offer.packageType, at, -40,
                                                 [&](ItemPackagageNonIapFreeOnce& item, engine::RectTransform& root) {
                                                   item.timedRewardId = offer.timedRewardId;
                                                   item.nodeFreeOnce = freeNode(root, item, -40);
                                                 });
}

ItemPackageNonIapDailyLimit& buildDailyLimit(engine::Transform& parent, const LimitedOffer& offer, engine::Vector2 at) {
  return buildOffer<ItemPackageNonIapDailyLimit>(parent, Texts::shopDailyLimitName, offer.packageType, at, -25,
                                                 [&](ItemPackageNonIapDailyLimit& item, engine::RectTransform& root) {
                                                   item.timedRewardId = offer.timedRewardId;
                                                   item.textLimit = limitText(root);
                                                 });
}

ItemPackageNidlFreeOnce& buildDailyLimitFreeOnce(engine::Transform& parent, const LimitedOffer& offer, engine::Vector2 at) {
  return buildOffer<ItemPackageNidlFreeOnce>(parent, Texts::shopDailyLimitFreeOnceName, offer.packageType, at, -25,
                                             [&](ItemPackageNidlFreeOnce& item, engine::RectTransform& root) {
                                               item.timedRewardId = offer.timedRewardId;
                                               item.nodeFreeOnce = freeNode(root, item, -25);
                                               item.textLimit = limitText(root);
                                             });
}

ItemPackageNonIapArtifact& buildArtifact(engine::Transform& parent, PackageType packageType, engine::Vector2 at) {
  return buildOffer<ItemPackageNonIapArtifact>(parent, Texts::shopArtifactName, packageType, at, -40,
                                               [](ItemPackageNonIapArtifact&, engine::RectTransform&) {});
}

ItemShopChest& buildChestSlot(engine::Transform& parent, const ChestOffer& offer, engine::Vector2 at) {
  const std::string name = engine::format(Texts::shopChestSlotFormat, engine::enumName(offer.packageType));
  engine::RectTransform& root = offerRoot(parent, name, kChestSize, at);
  auto& slot = root.object().addComponent<ItemShopChest>();
  title(root, offer.packageType, 280);

  // The timed offer and, in its place while no use is left, the countdown.
  engine::RectTransform& offerPanel = Widgets::panel(root, Texts::shopChestOfferName, {320, 380}, {0, 60});
  auto& timed = offerPanel.object().addComponent<ItemPackageNonIapTimedInterval>();
  timed.timedRewardId = offer.timedRewardId;
  timed.overridePricing = true;
  timed.newPricing = PackagePricing(offer.timedCurrency, offer.timedPrice);
  engine::Button& buyTimed = layOut(timed, offerPanel, offer.packageType, 110, -50, -120);

  engine::RectTransform& countdownPanel = Widgets::panel(root, Texts::shopChestCountdownName, {320, 380}, {0, 60});
  countdownPanel.object().setActive(false);
  UiCountdownTimedReward& countdown = offer.timedRewardId == TimedRewardId::ArtifactAd
                                          ? countdownPanel.object().addComponent<UiCountdownTimedArtifact>()
                                          : countdownPanel.object().addComponent<UiCountdownTimedReward>();
  engine::Text& timer = Widgets::darkLabel(countdownPanel, "Timer", "", {}, kTitleText, {300, 60});
  auto& group = timer.object().addComponent<ItemText>();
  group.wireDefaults();
  countdown.groupUi = engine::Ref<ItemText>(group);
  timed.uiCountdown = engine::Ref<UiCountdownTimedReward>(countdown);

  // The golden-key purchase: the same chest, paid in keys, outside the row.
  engine::RectTransform& keyPanel = Widgets::panel(root, Texts::shopChestGoldenKeyName, {320, 200}, {0, -210});
  auto& keys = keyPanel.object().addComponent<ItemPackageNonIap>();
  keys.packageType = offer.packageType;
  keys.useItemResource = false;
  keys.overridePricing = true;
  keys.newPricing = PackagePricing(CurrencyType::GoldenKey, offer.goldenKeyPrice);
  keys.textPrice = engine::Ref<engine::Text>(Widgets::darkLabel(keyPanel, "Price", "", {0, 55}, kTitleText, {300, 50}));
  engine::Button& buyKeys =
      Widgets::button(keyPanel, Texts::shopButtonGoldenKey, Texts::shopGoldenKeyLabel, {0, -35}, {280, 120});

  slot.itemPackageNonIapTimedInterval = engine::Ref<ItemPackageNonIapTimedInterval>(timed);
  slot.uiCountdownTimedReward = engine::Ref<UiCountdownTimedReward>(countdown);
  const engine::Ref<ItemShopChest> slotRef(slot);
  const engine::Ref<ItemPackageNonIap> timedRef(timed), keysRef(keys);
  buyTimed.onClick().add([slotRef, timedRef] {
    if (slotRef && timedRef) slotRef->onClickButtonPurchase(*timedRef);
  });
  buyKeys.onClick().add([slotRef, keysRef] {
    if (slotRef && keysRef) slotRef->onClickButtonPurchase(*keysRef);
  });
  root.object().setActive(true);
  return slot;
}

void buildLimitedOffersAndChests(engine::Transform& parent, engine::Vector2 at) {
  const float left = at.x - 260, right = at.x + 260;
  buildFreeOnce(parent, freeOnce, {left, at.y + 550});
  buildDailyLimit(parent, dailyLimit, {right, at.y + 550});
  buildDailyLimitFreeOnce(parent, dailyLimitFreeOnce, {left, at.y + 70});
  buildArtifact(parent, artifact, {right, at.y + 70});
  float x = at.x - 350;
  for (const ChestOffer& chest : chestOffers) {
    buildChestSlot(parent, chest, {x, at.y - 460});
    x += 350;
  }
}

}  // namespace game::ShopOfferViews
