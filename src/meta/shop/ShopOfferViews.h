#pragma once
// The shop page's limited offers and chest slots: their scene values (package types and rows of
// the shipped content; golden-key prices are placeholders, see README) and one builder per offer.
// A builder lays the offer out under parent, wires it, and activates it last, so its enable step
// sees every field set.

#include "data/TimedRewardId.h"
#include "data/config/CurrencyType.h"
#include "data/config/PackageType.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ItemPackagageNonIapFreeOnce;
class ItemPackageNonIapDailyLimit;
class ItemPackageNidlFreeOnce;
class ItemPackageNonIapArtifact;
class ItemShopChest;

namespace ShopOfferViews {

/// An offer tied to a row of the timed-reward table.
struct LimitedOffer {
  PackageType packageType;
  TimedRewardId timedRewardId;
};

/// One chest slot: the chest, its timed item's row and pricing, and the golden-key button's price.
struct ChestOffer {
  PackageType packageType;
  TimedRewardId timedRewardId;
  CurrencyType timedCurrency;
  int timedPrice;
  int goldenKeyPrice;
};

/// The first of the day free, then paid in diamonds (the row's other steps are not used).
inline constexpr LimitedOffer freeOnce{PackageType::Gold1, TimedRewardId::Gold1};
/// Five a day.
inline constexpr LimitedOffer dailyLimit{PackageType::GoldenKey1, TimedRewardId::GoldenKeyPack1};
/// Three a day: the first free, then two ads.
inline constexpr LimitedOffer dailyLimitFreeOnce{PackageType::DiamondAd, TimedRewardId::DiamondShopAd};
inline constexpr PackageType artifact = PackageType::Artifact;
/// One slot per chest the chest popup knows; the timed item opens the chest for an ad.
inline constexpr ChestOffer chestOffers[] = {
    {PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Ad, 0, 1},
    {PackageType::SpecialChest, TimedRewardId::SpecialChestAdFree, CurrencyType::Ad, 0, 3},
    {PackageType::Artifact, TimedRewardId::ArtifactAd, CurrencyType::Ad, 0, 5},
};

ItemPackagageNonIapFreeOnce& buildFreeOnce(engine::Transform& parent, const LimitedOffer& offer, engine::Vector2 at = {});
ItemPackageNonIapDailyLimit& buildDailyLimit(engine::Transform& parent, const LimitedOffer& offer, engine::Vector2 at = {});
ItemPackageNidlFreeOnce& buildDailyLimitFreeOnce(engine::Transform& parent, const LimitedOffer& offer,
                                                 engine::Vector2 at = {});
ItemPackageNonIapArtifact& buildArtifact(engine::Transform& parent, PackageType packageType, engine::Vector2 at = {});
/// The slot "ShopChest<type>": its timed offer "Offer", the countdown "Countdown" (the artifact
/// ad's own countdown for the relic chest) and the golden-key item "GoldenKey"; both buttons pay
/// through the slot.
ItemShopChest& buildChestSlot(engine::Transform& parent, const ChestOffer& offer, engine::Vector2 at = {});

/// The free-once, daily-limit, daily-limit free-once and artifact offers in a row, and below them
/// a chest slot for each of chestOffers; the block is about 1040 x 1560, centred on at.
void buildLimitedOffersAndChests(engine::Transform& parent, engine::Vector2 at = {});

}  // namespace ShopOfferViews

}  // namespace game
