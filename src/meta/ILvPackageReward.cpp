#include "meta/ILvPackageReward.h"

#include <algorithm>
#include <limits>

#include "ui/ItemResource.h"
#include "ui/Texts.h"

namespace game {

void ILvPackageReward::setData(const PackageItem& packageItem) {
  packageItem_ = packageItem;
  claimCount_ = 1;
  if (ItemResource* tile = itemResource.get()) tile->setData(packageItem_);
}

void ILvPackageReward::onClaimOnceMore() {
  if (claimCount_ < std::numeric_limits<std::int32_t>::max()) ++claimCount_;
  ItemResource* tile = itemResource.get();
  if (!tile) return;
  const std::int64_t shown = static_cast<std::int64_t>(packageItem_.amount) * claimCount_;
  const std::int64_t held = std::min<std::int64_t>(shown, std::numeric_limits<std::int32_t>::max());
  tile->setAmount(static_cast<std::int32_t>(held), Texts::rewardAmountPrefix);
}

}  // namespace game
