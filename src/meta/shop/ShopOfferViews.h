#pragma once
// The shop page's limited offers and chest slots: their scene values (package types and rows of
// the shipped content; golden-key prices are placeholders, see README) and one builder per offer,
// on the page's cards (PageShop::card). A builder wires its item while the card is inactive and
// activates the card last, so the item's enable step sees every field set. The three notification
// holders (free-once, daily-limit free-once, artifact) get a dot, their node under the shop page's.

#include "data/TimedRewardId.h"
#include "data/config/CurrencyType.h"
#include "data/config/PackageType.h"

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

/// Rows of the chest section a chest slot takes: its timed offer over its golden-key card.
inline constexpr int chestSlotRows = 2;

/// The offers on a new card of the section at place index (PageShop::card).
ItemPackagageNonIapFreeOnce& buildFreeOnce(engine::Transform& section, const LimitedOffer& offer, int index = 0);
ItemPackageNonIapDailyLimit& buildDailyLimit(engine::Transform& section, const LimitedOffer& offer, int index = 0);
ItemPackageNidlFreeOnce& buildDailyLimitFreeOnce(engine::Transform& section, const LimitedOffer& offer, int index = 0);
ItemPackageNonIapArtifact& buildArtifact(engine::Transform& section, PackageType packageType, int index = 0);
/// The slot "ShopChest<type>" in a column of the section: its timed offer card "Offer" on the first
/// row, the countdown "Countdown" in the offer's place (the artifact ad's own countdown for the
/// relic chest), and the golden-key card "GoldenKey" under them; both buttons pay through the slot.
ItemShopChest& buildChestSlot(engine::Transform& section, const ChestOffer& offer, int column = 0);

/// The free-once, daily-limit, daily-limit free-once and artifact offers at places first to
/// first + 3 of the offers section.
void buildOffers(engine::Transform& section, int first);
/// A chest slot for each of chestOffers, one column each.
void buildChests(engine::Transform& section);

}  // namespace ShopOfferViews

}  // namespace game
