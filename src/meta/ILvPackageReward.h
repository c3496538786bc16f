#pragma once
// ILvPackageReward: one row of a package's reward list, a reward tile showing the item's icon and
// amount. A second claim of the same reward (a doubled payout) shows the amount once more on top.
#include <cstdint>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ItemResource;

class ILvPackageReward : public engine::Behaviour {
 public:
  /// The tile that draws the reward; none draws nothing.
  engine::Ref<ItemResource> itemResource;

  /// Keeps the item and fills the tile with its icon and amount.
  virtual void setData(const PackageItem& packageItem);
  /// The reward is paid once more: the tile shows the amount added again.
  virtual void onClaimOnceMore();

  const PackageItem& packageItem() const { return packageItem_; }
  /// How often the reward has been paid in this row (1 after setData).
  std::int32_t claimCount() const { return claimCount_; }

 private:
  PackageItem packageItem_;
  std::int32_t claimCount_ = 0;
};

}  // namespace game
