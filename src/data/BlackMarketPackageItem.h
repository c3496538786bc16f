#pragma once
// One black-market offer (a hero card or relic item and its price) and the saved list of offers.
// Kinds are held as the numbers of their enumerations (RewardType, CurrencyType), as saved.
#include <cstdint>
#include <vector>

#include "data/config/PackageItem.h"

namespace game {

struct BlackMarketPackageItem {
  std::int32_t rewardType = 0;
  std::int32_t amount = 0;
  std::int32_t itemId = 0;
  std::int32_t priceCurrency = 0;
  std::int32_t price = 0;

  /// Kind, amount (a draw from rangedAmount when randomAmount is set) and item id; no price.
  static BlackMarketPackageItem fromPackageItem(const PackageItem& item);
  PackageItem toPackageItem() const;
  bool operator==(const BlackMarketPackageItem&) const = default;
};

struct BlackMarketPackageCache {
  std::vector<BlackMarketPackageItem> listPackage;

  static BlackMarketPackageCache fromListPackageItem(const std::vector<PackageItem>& list);
};

}  // namespace game
