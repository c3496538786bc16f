/*
 * Keeps a reward row's stored item and its tile in step, so an amount update needs no new tile.
 */
#include "meta/IlvOfflineReward.h"

#include "meta/RewardTile.h"
#include "ui/ItemResource.h"
#include "ui/Texts.h"

namespace game {

void IlvOfflineReward::setData(const PackageItem& item) {
  packageItem = item;
  replaceRewardTile(itemResource, iconContainer.get(), packageItem);
}

void IlvOfflineReward::updateUi(std::int32_t amount) {
  // The item takes the amount even when there is no tile to show it.
  packageItem.amount = amount;
  if (ItemResource* tile = itemResource.get()) tile->setAmount(amount, Texts::rewardAmountPrefix);
}

}  // namespace game
