/*
 * Builds the shop's offer cards at run time. For a single offer, addOffer puts the item component
 * on a card whose object is switched off, the builder fills in the remaining fields, and live
 * switches the card on as the last step. A chest slot holds two offers and a countdown under one
 * inactive root, so its inner cards can be switched on early and still sleep until the root wakes.
 * The chest's buttons are kept out of the items' own wiring: a click goes to the slot, which is
 * handed the item to pay with.
 */
#include "meta/shop/ShopOfferViews.h"

#include <string>

#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/Build.h"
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
#include "meta/shop/PageShop.h"
#include "meta/shop/UiCountdownTimedArtifact.h"
#include "ui/ItemNode.h"
#include "ui/ItemText.h"
#include "ui/NotificationNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::ShopOfferViews {

namespace {

// The golden-key card sits one full row below its timed offer, so a section with fewer rows would
// have no place for it.
static_assert(PageShop::chestRows >= chestSlotRows, "the chest section holds a whole slot");

constexpr int kFont = 30;
// The free label goes here to cover the price text, so the two places have to agree.
constexpr engine::Vector2 kPriceAt{20, -60};
constexpr engine::Vector2 kLimitAt{-60, 40};

/// The item's card, wired while inactive: its container, texts and (unless noBuy) buy button,
/// its name, and the ad look for an ad price.
template <class T>
T& addOffer(const ShopCard& card, PackageType type, bool noBuy = false) {
  // Comes before addComponent, since on an active object the new component could be enabled with
  // its package type and texts still unset.
  card.root->object().setActive(false);
  T& item = card.root->object().template addComponent<T>();
  item.packageType = type;
  // Wires from a copy because the caller still needs card.buy: buildChestSlot hangs its own click
  // handlers on the button that the item was not given.
  ShopCard wiring = card;
  if (noBuy) wiring.buy = nullptr;
  PageShop::wireOffer(item, wiring);
  if (card.name) card.name->setText(engine::enumName(type));
  return item;
}

/// The price text of an offer paid by an ad keeps the ad look (refreshPriceText leaves it).
void showAdLook(ItemPackageNonIap& item) {
  const AssetRef<ProductPackageAsset> asset = RewardService::getPackageAsset(item.packageType);
  // An override wins over the asset, and a missing asset or missing pricing falls back to a
  // default PackagePricing. overridePricing and newPricing must therefore be set before this runs.
  const PackagePricing pricing =
      item.overridePricing ? item.newPricing : (asset ? asset->packagePricing.value_or(PackagePricing{}) : PackagePricing{});
  // A chest's timed offer, with currency Ad and price 0, gets the ad label here; an offer in
  // another currency keeps the text it has.
  if (pricing.priceCurrency == CurrencyType::Ad)
    if (engine::Text* price = item.textPrice.get()) price->setText(std::string(Texts::shopAdLabel));
}

/// The free look over the price text: positive "FREE", negative the price.
engine::Ref<ItemNode> freeNode(const ShopCard& card, ItemPackageNonIap& item) {
  // Needs an item that addOffer has already wired, because textPrice becomes the negative side of
  // the node. Without a price text only the free label is switched.
  engine::Text& free = Widgets::label(*card.root, "Free", Texts::shopFreeLabel, kPriceAt, kFont, {PageShop::cardWidth - 90, 50});
  ItemNode& node = free.object().addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(free.object());
  if (engine::Text* price = item.textPrice.get()) node.itemNegative = engine::Ref<engine::SceneObject>(price->object());
  return engine::Ref<ItemNode>(node);
}

// The label starts empty and is handed to the item as textLimit; no builder here writes a count
// into it.
engine::Ref<engine::Text> limitText(const ShopCard& card) {
  return engine::Ref<engine::Text>(Widgets::label(*card.root, "Limit", "", kLimitAt, kFont, {110, 40}));
}

/// A dot (off until the first refresh) at the card's top right, and its node on the item's object
/// (the node asks the item, a notification holder), under the page's node when on a shop page.
void addDot(ItemPackageNonIap& item) {
  NotificationNode& node = Widgets::notificationDot(*engine::rectOf(item.object()), 24);
  // The search includes inactive objects, so a page that is still switched off is found too. With
  // no parent or no page above it, the dot simply stands alone.
  if (engine::Transform* parent = item.transform().parent())
    if (PageShop* page = parent->object().getComponentInParent<PageShop>(engine::Search::IncludeInactive)) {
      // The first dotted offer adds the page's node and later ones reuse it, which gathers the
      // dots of one page under a single node.
      NotificationNode* pageNode = page->object().getComponent<NotificationNode>();
      (pageNode ? *pageNode : page->object().addComponent<NotificationNode>()).addSubNode(node);
    }
}

// The final step of a single offer's builder. Switching on starts the item's enable step, so the
// reward row, the nodes, the limit text and the dot must be in place before this call.
template <class T>
T& live(T& item) {
  showAdLook(item);
  item.object().setActive(true);
  return item;
}

}  // namespace

ItemPackagageNonIapFreeOnce& buildFreeOnce(engine::Transform& section, const LimitedOffer& offer, int index) {
  const ShopCard card = PageShop::card(section, Texts::shopFreeOnceName, index);
  auto& item = addOffer<ItemPackagageNonIapFreeOnce>(card, offer.packageType);
  item.timedRewardId = offer.timedRewardId;
  item.nodeFreeOnce = freeNode(card, item);
  addDot(item);
  return live(item);
}

// Gets no dot, as this item is not one of the notification holders.
ItemPackageNonIapDailyLimit& buildDailyLimit(engine::Transform& section, const LimitedOffer& offer, int index) {
  const ShopCard card = PageShop::card(section, Texts::shopDailyLimitName, index);
  auto& item = addOffer<ItemPackageNonIapDailyLimit>(card, offer.packageType);
  item.timedRewardId = offer.timedRewardId;
  item.textLimit = limitText(card);
  return live(item);
}

ItemPackageNidlFreeOnce& buildDailyLimitFreeOnce(engine::Transform& section, const LimitedOffer& offer, int index) {
  const ShopCard card = PageShop::card(section, Texts::shopDailyLimitFreeOnceName, index);
  auto& item = addOffer<ItemPackageNidlFreeOnce>(card, offer.packageType);
  item.timedRewardId = offer.timedRewardId;
  item.nodeFreeOnce = freeNode(card, item);
  item.textLimit = limitText(card);
  addDot(item);
  return live(item);
}

// Unlike the limited offers, this one takes only a package type and sets no reward row on its
// item.
ItemPackageNonIapArtifact& buildArtifact(engine::Transform& section, PackageType packageType, int index) {
  const ShopCard card = PageShop::card(section, Texts::shopArtifactName, index);
  auto& item = addOffer<ItemPackageNonIapArtifact>(card, packageType);
  addDot(item);
  return live(item);
}

ItemShopChest& buildChestSlot(engine::Transform& section, const ChestOffer& offer, int column) {
  // The slot covers the section, so its cards take the section's places.
  engine::RectTransform& root =
      engine::ui::fill(section, engine::format(Texts::shopChestSlotFormat, engine::enumName(offer.packageType)));
  // Keeps the slot, both items and the countdown asleep while they are given references to one
  // another.
  root.object().setActive(false);
  auto& slot = root.object().addComponent<ItemShopChest>();

  // The timed offer and, in its place while no use is left, the countdown.
  const ShopCard offerCard = PageShop::card(root, Texts::shopChestOfferName, column);
  // Wired without its buy button, so that the click reaches this item through the slot alone.
  auto& timed = addOffer<ItemPackageNonIapTimedInterval>(offerCard, offer.packageType, true);
  timed.timedRewardId = offer.timedRewardId;
  timed.overridePricing = true;
  // Set before showAdLook, which reads the override to decide on the label.
  timed.newPricing = PackagePricing(offer.timedCurrency, offer.timedPrice);
  showAdLook(timed);
  offerCard.root->object().setActive(true);  // under the inactive slot: nothing runs yet

  engine::RectTransform& countdownCard = Widgets::panel(root, Texts::shopChestCountdownName,
                                                        {PageShop::cardWidth, PageShop::cardHeight},
                                                        offerCard.root->anchoredPosition(), Palette::card);
  // Starts hidden because it covers exactly the offer card's place. Both the timed item and the
  // slot receive a reference to the countdown.
  countdownCard.object().setActive(false);
  Widgets::label(countdownCard, "Name", engine::enumName(offer.packageType), {0, 60}, kFont, {PageShop::cardWidth - 10, 40});
  // The artifact ad runs on its own timer, so its row gets the subclass that binds to
  // ArtifactAdTimer. Holding it by the base type keeps the wiring below the same for both cases.
  UiCountdownTimedReward& countdown = offer.timedRewardId == TimedRewardId::ArtifactAd
                                          ? countdownCard.object().addComponent<UiCountdownTimedArtifact>()
                                          : countdownCard.object().addComponent<UiCountdownTimedReward>();
  engine::Text& timer = Widgets::label(countdownCard, "Timer", "", {0, -20}, kFont + 6, {PageShop::cardWidth - 10, 50});
  auto& group = timer.object().addComponent<ItemText>();
  group.wireDefaults();
  countdown.groupUi = engine::Ref<ItemText>(group);
  timed.uiCountdown = engine::Ref<UiCountdownTimedReward>(countdown);

  // The golden-key purchase: the same chest, paid in keys, outside the row.
  const ShopCard keyCard = PageShop::card(root, Texts::shopChestGoldenKeyName, column + PageShop::columns);
  // Places run row by row, so adding PageShop::columns moves down one row in the same column: the
  // chest in column 1 has its key card at place columns + 1.
  auto& keys = addOffer<ItemPackageNonIap>(keyCard, offer.packageType, true);
  keys.useItemResource = false;
  keys.overridePricing = true;
  keys.newPricing = PackagePricing(CurrencyType::GoldenKey, offer.goldenKeyPrice);
  keyCard.root->object().setActive(true);
  engine::Button& buyKeys = *keyCard.buy;
  buyKeys.object().setName(std::string(Texts::shopButtonGoldenKey));
  // The root is still off at this point, so the search has to include inactive objects to find the
  // label.
  if (auto* label = buyKeys.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
    label->setText(std::string(Texts::shopGoldenKeyLabel));

  slot.itemPackageNonIapTimedInterval = engine::Ref<ItemPackageNonIapTimedInterval>(timed);
  slot.uiCountdownTimedReward = engine::Ref<UiCountdownTimedReward>(countdown);
  // The click handlers capture Refs and test them on each click; captured C++ references would
  // dangle if the slot or an item were destroyed before the button.
  const engine::Ref<ItemShopChest> slotRef(slot);
  const engine::Ref<ItemPackageNonIap> timedRef(timed), keysRef(keys);
  offerCard.buy->onClick().add([slotRef, timedRef] {
    if (slotRef && timedRef) slotRef->onClickButtonPurchase(*timedRef);
  });
  buyKeys.onClick().add([slotRef, keysRef] {
    if (slotRef && keysRef) slotRef->onClickButtonPurchase(*keysRef);
  });
  // Must stay last: it wakes the slot and its items, which by now have their references and
  // handlers.
  root.object().setActive(true);
  return slot;
}

// With first = 4 the cards take places 4, 5, 6 and 7, so the next free place is first + 4.
void buildOffers(engine::Transform& section, int first) {
  buildFreeOnce(section, freeOnce, first);
  buildDailyLimit(section, dailyLimit, first + 1);
  buildDailyLimitFreeOnce(section, dailyLimitFreeOnce, first + 2);
  buildArtifact(section, artifact, first + 3);
}

// The order of chestOffers is the column order. The list must not outgrow PageShop::columns: a
// chest at column index columns would land on the first chest's golden-key card.
void buildChests(engine::Transform& section) {
  int column = 0;
  for (const ChestOffer& chest : chestOffers) buildChestSlot(section, chest, column++);
}

}  // namespace game::ShopOfferViews
