/*
 * Hands the item to replaceRewardTile, which updates itemResource.
 */
#include "meta/IlvRewardPack.h"

#include "meta/RewardTile.h"

namespace game {

void IlvRewardPack::setData(const PackageItem& item) { replaceRewardTile(itemResource, container.get(), item); }

}  // namespace game
