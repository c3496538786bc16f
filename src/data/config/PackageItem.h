#pragma once
// One reward: a kind, an amount (fixed or drawn from a range) and what it is for.
// itemId: a hero id (HeroFragment), hero id x 10 + skin index (HeroSkin), a relic id (Artifact,
// RelicFragment), a HeroProfession value (EquipmentEnhancementStone); 0 for the other kinds.
#include <cstdint>

#include "core/BigNumber.h"
#include "core/MinMaxInt.h"
#include "data/SaturatingSum.h"
#include "data/config/RewardType.h"

namespace game {

class PackageItem {
 public:
  RewardType rewardType = RewardType::Diamond;
  /// The amount is drawn from rangedAmount when the package is built (and, for HeroFragment,
  /// Artifact, RelicFragment and EquipmentEnhancementStone, the item is drawn as well).
  bool randomAmount = false;
  std::int32_t amount = 0;
  MinMaxInt rangedAmount;
  std::int32_t itemId = 0;
  BigNumber rewardValue;

  PackageItem() = default;
  PackageItem(RewardType rewardType_, std::int32_t amount_, std::int32_t itemId_ = 0)
      : rewardType(rewardType_), amount(amount_), itemId(itemId_) {}

  /// Every field but rewardValue.
  PackageItem clone() const {
    PackageItem copy(rewardType, amount, itemId);
    copy.randomAmount = randomAmount;
    copy.rangedAmount = rangedAmount;
    return copy;
  }
  /// Held to the int range.
  void addAmount(std::int32_t n) { amount = saturatingSum(amount, n); }
};

}  // namespace game
