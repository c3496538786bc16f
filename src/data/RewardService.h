#pragma once
// RewardService: the one way a reward item becomes player state, and the one way a price that is
// not an in-app purchase is paid. Stateless: every grant writes into the store that owns its kind,
// which saves at once, and counts the matching quest and achievement steps.
//
// A popup that grants or pays asks Popup::beginAction() first, so a second tap in one showing
// does nothing; the service itself never refuses a repeat.
#include <functional>
#include <string>
#include <vector>

#include "data/config/AssetRef.h"
#include "data/config/CurrencyType.h"
#include "data/config/PackageItem.h"
#include "data/config/PackageType.h"
#include "data/config/QualityGrade.h"
#include "data/config/RewardType.h"

namespace game {

class ProductPackageAsset;
struct PackagePricing;
template <class T>
class WeightedRandomizer;

class RewardService {
 public:
  using ItemGetter = std::function<PackageItem(QualityGrade)>;

  /// The reward kind whose icon shows a price in this currency (Diamond for most).
  static RewardType currencyToRewardType(CurrencyType currencyType);

  /// Diamond, Gold, MagicRune: kinds whose items add up into one entry of a list.
  static const std::vector<RewardType>& mergeableRewardTypes();
  /// HeroFragment and Artifact: kinds whose items add up only for the same item id.
  static bool shouldCheckItemIdForSameItem(RewardType rewardType);

  // ---- granting ----
  /// Grants each item in order.
  static void saveReward(const std::vector<PackageItem>& items);
  /// Grants amount (never a draw from the range) into the kind's store; a kind the screens hand
  /// out themselves (RedBean, FreeAdTicket, Ad, the chests) changes nothing.
  static void saveReward(const PackageItem& item);
  /// A Gold item adds factor x amount coins; other kinds nothing.
  static void saveRewardByAmount(const PackageItem& item, int factor);

  // ---- lists ----
  /// A new list: each item drawn (amount, and for some kinds the item), scaled by percent (halves
  /// to even), dropped at 0 or less, and merged. The input and its items are not changed.
  static std::vector<PackageItem> validateListPackageItem(const std::vector<PackageItem>& items, float percent);
  /// Adds into the first matching entry (same kind, and same id where the id counts) or appends.
  static void addUniqueRewardToList(const PackageItem& item, std::vector<PackageItem>& list);
  static void addUniqueRewardsToList(const std::vector<PackageItem>& from, std::vector<PackageItem>& to);
  /// The package's content count times over, validated; empty (with a log line) without a package.
  static std::vector<PackageItem> buildListPackageItem(PackageType packageType, int count);
  /// count draws of a grade, each turned into an item by getItem, merged; not validated.
  static std::vector<PackageItem> buildListPackageItem(const WeightedRandomizer<QualityGrade>& grades, int count,
                                                       const ItemGetter& getItem);
  /// Cards of a random hero of the grade: 1-3 below Rare, 1-2 for Rare and Epic, 1 above.
  static PackageItem getPackageItemHero(QualityGrade grade);
  /// One Artifact of a random relic of the grade.
  static PackageItem getPackageItemRelic(QualityGrade grade);

  // ---- packages ----
  /// The first shop package of the type, or null.
  static AssetRef<ProductPackageAsset> getPackageAsset(PackageType packageType);
  /// The amount of the package's first Gold (Diamond) item; 0 without one.
  static int getGoldAmount(const ProductPackageAsset& package);
  static int getDiamondAmount(const ProductPackageAsset& package);
  static std::string getStringPackageRewardType(RewardType rewardType);

  // ---- paying ----
  /// Pays the price from its currency's store (the store shows its toast when short) or with a
  /// rewarded ad, then calls onSuccess (may be empty). A currency that no store holds is free.
  static void checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccess);
};

}  // namespace game
