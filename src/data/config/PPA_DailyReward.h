#pragma once
// A package whose content is handed out day by day.
#include "data/config/ListDailyPackageItem.h"
#include "data/config/ProductPackageAsset.h"

namespace game {

class PPA_DailyReward : public ProductPackageAsset {
 public:
  ListDailyPackageItem listDailyPackage;
};

}  // namespace game
