#pragma once
// One content per day, day 1 first.
#include "data/config/AssetRef.h"
#include "data/config/ListPackageAsset.h"

namespace game {

struct ListDailyPackageItem {
  AssetList<ListPackageAsset> listDay;
};

}  // namespace game
