#pragma once
// BlackMarketData: the saved state of the black market, a short-lived shop of six random offers
// (hero cards or a relic of a drawn grade, priced in diamonds or gold) that the player may reroll
// a few times. Saved: the offer list as JSON text, the bought slots, the rerolls left and the time
// the market last appeared. A saved list that is not six offers of the saved shape is replaced by
// a new one, its bought slots cleared.
#include <vector>

#include "data/BlackMarketPackageItem.h"
#include "data/config/QualityGrade.h"
#include "engine/core/DateTime.h"

namespace game {

class BlackMarketData {
 public:
  static constexpr int offerCount = 6;
  static constexpr int rerollsPerShowUp = 3;

  /// The saved time; when none reads back, setLastShowUpTime(now) first.
  static engine::DateTime getLastShowUpTime();
  /// Saves the time with a new list, no bought slots and the full rerolls, in one commit.
  static void setLastShowUpTime(engine::DateTime date);
  /// A new list, saved, and the bought slots cleared.
  static void refreshListPackage();
  /// The saved offers; a list that does not read back is logged and rolled afresh (see above).
  static std::vector<BlackMarketPackageItem> getListPackageFromCache();

  static std::vector<int> getListPurchasedIndex();
  static bool isIndexPurchased(int index);
  /// Adds the index unless it is in the list already, and saves.
  static void setPurchasedIndex(int index);
  static void clearPurchasedIndices();

  static int getRefreshCountLeft();
  /// Saves the count less one; the reroll button stops at 0.
  static void decreaseRefreshCountLeft();
  static void resetRefreshCountLeft();

  /// Six offers in slot order, each a hero (half the time) or a relic of a grade drawn 60 % Rare,
  /// 32 % Epic, 8 % Legendary, priced in diamonds or gold (half the time each).
  static std::vector<BlackMarketPackageItem> rollListPackage();
  static int rollDiamondPrice(QualityGrade grade);
  static int rollGoldPrice(QualityGrade grade);
};

}  // namespace game
