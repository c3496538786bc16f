/*
 * Turns reward items into player state and takes prices that are not in-app purchases. Reward
 * lists are drawn, scaled and merged first, and saveReward then sends each finished item to the
 * store of its kind, so building a list grants nothing. Payment runs the other way: the price is
 * taken from a store or covered by an ad, and only then does the caller's onSuccess run. No state
 * is kept between calls, so granting the same list twice pays it out twice.
 */
#include "data/RewardService.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/AsyncRunner.h"
#include "core/BigNumber.h"
#include "core/CommonUtils.h"
#include "core/WeightedRandomizer.h"
#include "data/AchievementProgress.h"
#include "data/AdsFree.h"
#include "data/Currencies.h"
#include "data/DungeonTickets.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/SaturatingSum.h"
#include "data/StaminaStore.h"
#include "data/Texts.h"
#include "data/config/PackagePricing.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "ui/AdHelper.h"
#include "ui/MetaQueue.h"

namespace game {

namespace {

// The store is picked at compile time, so the currencies need no common base, only a static update
// taking an amount and two flags. Coins and stamina granted by saveReward go through updates of
// another shape and bypass this.
template <class Currency>
void grant(int amount) {
  Currency::update(amount, true, true);
}

void traceReward(const PackageItem& item) {
  engine::trace::emit(Texts::traceReward,
                      {{"kind", engine::enumName(item.rewardType)}, {"amount", item.amount}, {"itemId", item.itemId}});
}

// A store price leaves one entry: paid, refused or free. An ad price leaves adRequested at once,
// then adPaid or adFailed when the ad reports back.
void tracePay(const PackagePricing& pricing, std::string_view result) {
  engine::trace::emit(Texts::tracePay, {{"currency", engine::enumName(pricing.priceCurrency)},
                                        {"price", pricing.price},
                                        {"result", result}});
}

// The store that pays a price in the currency; false when it holds too little (its toast is up).
// No value: no store holds the currency and the price is free.
std::optional<bool> payFromStore(const PackagePricing& pricing) {
  const int price = pricing.price;
  switch (pricing.priceCurrency) {
    case CurrencyType::Diamond: return DiamondResource::tryToConsume(price);
    case CurrencyType::Gold: return CoinResource::tryToConsume(price);
    case CurrencyType::GoldenKey: return GoldenKeyResource::tryToConsume(price);
    case CurrencyType::MagicRune: return MagicRuneResource::tryToConsume(price);
    case CurrencyType::RedBean: return RedBeanResource::tryToConsume(price);
    case CurrencyType::GoldDungeonTicket: return GoldDungeonTicketResource::tryToConsume(price);
    case CurrencyType::SoulDungeonTicket: return DiamondDungeonTicketResource::tryToConsume(price);
    case CurrencyType::TimeDungeonTicket: return TimeDungeonTicketResource::tryToConsume(price);
    // A currency without a case above counts as free, so a new stored currency needs its own case.
    // Ad has none either, which is why the caller must branch off ad prices first.
    default: return std::nullopt;
  }
}

// The callbacks may run after this function has returned, so they hold their own copy of the
// pricing and take over onSuccess instead of referring to the parameters.
void payWithAd(const PackagePricing& pricing, std::function<void()> onSuccess) {
  tracePay(pricing, "adRequested");
  AdHelper::showRewardedVideoValidated(
      Texts::rewardAdPlacement,
      [pricing, onSuccess = std::move(onSuccess)] {
        tracePay(pricing, "adPaid");
        if (onSuccess) onSuccess();
        // The popup step is queued after the reward has been handed over. Without a queue it is
        // skipped, and the reward is not affected.
        if (MetaQueue* queue = MetaQueue::instance())
          queue->enqueue(std::make_shared<AsyncRunner>(
              [](std::function<void()> done) { AdHelper::checkForShowingPopupRemoveAd(std::move(done)); }));
      },
      [pricing] { tracePay(pricing, "adFailed"); });
}

// Base x percent in single precision, rounded to the nearest whole number with halves to even
// (nearbyint in the default rounding mode), held to the int range.
int scaledAmount(int base, float percent) {
  // Percent is a plain factor: 1 keeps the amount, 0.5 halves it. At 0.5 a base of 5 gives 2.5 and
  // becomes 2, 7 gives 3.5 and becomes 4, and 1 gives 0.5 and becomes 0. Floats hold whole numbers
  // exactly only up to 16777216, so larger amounts can shift slightly even at factor 1.
  const float scaled = static_cast<float>(base) * percent;
  return saturatingCut(static_cast<double>(std::nearbyint(scaled)));
}

// Reads the fixed amount and ignores a random range. A result of 0 can mean a missing item or an
// item with amount 0.
int firstAmount(const ProductPackageAsset& package, RewardType rewardType) {
  for (const PackageItem& item : package.listPackage)
    if (item.rewardType == rewardType) return item.amount;
  return 0;
}

}  // namespace

RewardType RewardService::currencyToRewardType(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Gold: return RewardType::Gold;
    case CurrencyType::Ad: return RewardType::Ad;
    case CurrencyType::Stamina: return RewardType::Stamina;
    case CurrencyType::GoldenKey: return RewardType::GoldenKey;
    default: return RewardType::Diamond;
  }
}

const std::vector<RewardType>& RewardService::mergeableRewardTypes() {
  static const std::vector<RewardType> kinds = {RewardType::Diamond, RewardType::Gold, RewardType::MagicRune};
  return kinds;
}

bool RewardService::shouldCheckItemIdForSameItem(RewardType rewardType) {
  return rewardType == RewardType::HeroFragment || rewardType == RewardType::Artifact;
}

// ---- granting ----

void RewardService::saveReward(const std::vector<PackageItem>& items) {
  for (const PackageItem& item : items) saveReward(item);
}

// The trace comes before the switch, so kinds that change nothing here are logged too. The amount
// is used as it stands, so an item with a random range has to pass through validateListPackageItem
// first.
void RewardService::saveReward(const PackageItem& item) {
  traceReward(item);
  const int amount = item.amount;
  switch (item.rewardType) {
    case RewardType::Diamond:
      grant<DiamondResource>(amount);
      AchievementProgress::increasingValue(AchievementType::EarnDiamond, static_cast<float>(amount));
      QuestData::countStepForQuest(TimedRewardId::QdCollectionDiamond, amount);
      break;
    case RewardType::Gold:
      BigCoinResource::update(BigNumber(static_cast<float>(amount)), true);
      QuestData::countStepForQuest(TimedRewardId::QdCollectCoin, amount);
      AchievementProgress::increasingValue(AchievementType::EarnGold, static_cast<float>(amount));
      break;
    case RewardType::Stamina: StaminaStore::update(amount); break;
    case RewardType::GoldenKey: grant<GoldenKeyResource>(amount); break;
    case RewardType::MagicRune: grant<MagicRuneResource>(amount); break;
    case RewardType::GoldDungeonTicket: grant<GoldDungeonTicketResource>(amount); break;
    case RewardType::SoulDungeonTicket: grant<DiamondDungeonTicketResource>(amount); break;
    case RewardType::TimeDungeonTicket: grant<TimeDungeonTicketResource>(amount); break;
    case RewardType::AdFree: setAdsFree(true); break;
    case RewardType::Artifact:
      // For a relic not owned yet the first card unlocks it and the rest is kept: an amount of 3
      // gives the relic and 2 spare cards. The achievement moves by one per item, whatever the
      // amount.
      RelicProgressData::reserveCard().updateReservedCard(item.itemId, amount);
      AchievementProgress::increasingValue(AchievementType::UnlockArtifact, 1);
      break;
    case RewardType::HeroSkin:
      HeroProgressData::setSkinUnlocked(item.itemId);
      AchievementProgress::increasingValue(AchievementType::UnlockHeroSkin, 1);
      break;
    case RewardType::EquipmentAdvancementStone: HeroEquipmentData::updateReserveStone(amount); break;
    case RewardType::EquipmentEnhancementStone:
      // For this kind the item id carries the hero profession whose stones grow. The advancement
      // stone above has no profession and uses the other overload.
      HeroEquipmentData::updateReserveStone(static_cast<HeroProfession>(item.itemId), amount);
      break;
    case RewardType::HeroFragment: HeroProgressData::reserveCard().updateReservedCard(item.itemId, amount); break;
    case RewardType::Hammer:
      QuestData::countStepForQuest(TimedRewardId::QdCollectionHammer, amount);
      grant<HammerResource>(amount);
      break;
    case RewardType::RelicFragment: RelicProgressData::updateReseverCard(item.itemId, amount); break;
    case RewardType::RedBean:
    case RewardType::FreeAdTicket:
    case RewardType::Ad:
    case RewardType::NormalChest:
    case RewardType::SpecialChest: break;  // handed out by their screens
  }
}

void RewardService::saveRewardByAmount(const PackageItem& item, int factor) {
  if (item.rewardType != RewardType::Gold) return;
  // The product is taken in 64 bits and held to the int range: factor 3 with amount 500 adds 1500
  // coins. Unlike saveReward, this writes no reward trace and counts no quest or achievement step
  // itself.
  CoinResource::update(saturatingInt(static_cast<std::int64_t>(factor) * item.amount), true, true);
}

// ---- lists ----

std::vector<PackageItem> RewardService::validateListPackageItem(const std::vector<PackageItem>& items, float percent) {
  std::vector<PackageItem> out;
  for (const PackageItem& source : items) {
    // Works on a copy, so the caller's items stay as configured and can be drawn again.
    PackageItem item = source.clone();
    const int base = item.randomAmount ? item.rangedAmount.random() : item.amount;
    const int amount = scaledAmount(base, percent);
    // Tested after scaling, so a small item can vanish: amount 1 at factor 0.5 rounds to 0 and is
    // left out.
    if (amount <= 0) continue;
    int itemId = 0;
    switch (item.rewardType) {
      case RewardType::HeroFragment:
        // The randomAmount flag governs the hero as well as the amount; without it the configured
        // id is kept.
        itemId = item.randomAmount ? HeroProgressData::getRandomPlayerId() : item.itemId;
        break;
      case RewardType::EquipmentEnhancementStone:
      case RewardType::RelicFragment:
      case RewardType::Artifact:
        itemId = item.randomAmount ? RelicProgressData::getRandomRelicId() : item.itemId;
        break;
      default: break;
    }
    // The item is rebuilt from the drawn kind, amount and id, so the result carries settled values
    // and equal entries can merge.
    addUniqueRewardToList(PackageItem(item.rewardType, amount, itemId), out);
  }
  return out;
}

void RewardService::addUniqueRewardToList(const PackageItem& item, std::vector<PackageItem>& list) {
  const bool byId = shouldCheckItemIdForSameItem(item.rewardType);
  const auto& mergeable = mergeableRewardTypes();
  const bool byKind = std::find(mergeable.begin(), mergeable.end(), item.rewardType) != mergeable.end();
  // Kinds in neither group are appended each time, even when an equal entry exists. For fragments,
  // 2 and then 3 of hero 4 become one entry of 5, while hero 7 gets its own; Diamond, Gold and
  // MagicRune ignore the id.
  if (byId || byKind) {
    for (PackageItem& entry : list) {
      if (entry.rewardType == item.rewardType && (!byId || entry.itemId == item.itemId)) {
        entry.addAmount(item.amount);
        return;
      }
    }
  }
  list.push_back(item);
}

// The two lists must be different vectors, because appending to the one being walked would
// invalidate the loop.
void RewardService::addUniqueRewardsToList(const std::vector<PackageItem>& from, std::vector<PackageItem>& to) {
  for (const PackageItem& item : from) addUniqueRewardToList(item, to);
}

std::vector<PackageItem> RewardService::buildListPackageItem(PackageType packageType, int count) {
  const AssetRef<ProductPackageAsset> package = getPackageAsset(packageType);
  if (!package) {
    engine::log::warning(CommonUtils::GetString(Texts::rewardPackageMissing, packageType));
    return {};
  }
  std::vector<PackageItem> list;
  // The content is repeated before validation instead of multiplying amounts, so each copy of a
  // random item gets its own draw. A count of 0 or less gives an empty list.
  for (int i = 0; i < count; ++i) list.insert(list.end(), package->listPackage.begin(), package->listPackage.end());
  return validateListPackageItem(list, 1.f);
}

std::vector<PackageItem> RewardService::buildListPackageItem(const WeightedRandomizer<QualityGrade>& grades, int count,
                                                             const ItemGetter& getItem) {
  std::vector<PackageItem> list;
  if (!getItem) return list;
  for (int i = 0; i < count; ++i) addUniqueRewardToList(getItem(grades.getRandomObject()), list);
  return list;
}

PackageItem RewardService::getPackageItemHero(QualityGrade grade) {
  int most = 1;
  // The comparisons rely on QualityGrade being declared from lowest to highest.
  if (grade < QualityGrade::Rare) most = 3;
  else if (grade <= QualityGrade::Epic) most = 2;
  // The upper bound is exclusive, hence the + 1: with most at 3 the call is range(1, 4) and yields
  // 1, 2 or 3.
  const int amount = engine::Random::range(1, most + 1);
  return {RewardType::HeroFragment, amount, HeroProgressData::getRandomHeroIdFromGrade(grade)};
}

// The amount is fixed at 1, but Artifact merges by id, so drawing the same relic three times into
// one list gives a single entry of 3.
PackageItem RewardService::getPackageItemRelic(QualityGrade grade) {
  return {RewardType::Artifact, 1, RelicProgressData::getRandomRelicIdFromGrade(grade)};
}

// ---- packages ----

AssetRef<ProductPackageAsset> RewardService::getPackageAsset(PackageType packageType) {
  return findFirst(PersistenceAsset::instance()->listProductPackage,
                   [packageType](const ProductPackageAsset& p) { return p.packageType == packageType; });
}

int RewardService::getGoldAmount(const ProductPackageAsset& package) { return firstAmount(package, RewardType::Gold); }
int RewardService::getDiamondAmount(const ProductPackageAsset& package) {
  return firstAmount(package, RewardType::Diamond);
}

std::string RewardService::getStringPackageRewardType(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::EquipmentAdvancementStone: return std::string(Texts::rewardAdvancementStoneName);
    case RewardType::EquipmentEnhancementStone: return std::string(Texts::rewardEnhancementStoneName);
    case RewardType::HeroFragment: return std::string(Texts::rewardHeroFragmentName);
    // Other kinds show their enumerator name, so renaming an enumerator changes the text.
    default: return engine::enumName(rewardType);
  }
}

// ---- paying ----

void RewardService::checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccess) {
  // Must come before payFromStore, which has no case for Ad and would treat the price as free. On
  // this path onSuccess waits for the ad to be paid, so whatever it captures has to live until
  // then.
  if (pricing.priceCurrency == CurrencyType::Ad) {
    payWithAd(pricing, std::move(onSuccess));
    return;
  }
  const std::optional<bool> paid = payFromStore(pricing);
  tracePay(pricing, !paid ? "free" : *paid ? "paid" : "refused");
  // No value means free and counts as paid; only a refusal holds onSuccess back. By now the price
  // has been taken, even when onSuccess is empty.
  if (paid.value_or(true) && onSuccess) onSuccess();
}

}  // namespace game
