#pragma once
#include <cstdint>

#include "data/config/AssetRef.h"
#include "data/config/ProductPackageAsset.h"

namespace game {

class DailyShopAsset {
 public:
  /// Times a day the package can be taken.
  std::int32_t stepLimit = 0;
  AssetRef<ProductPackageAsset> productPackageAsset;
};

}  // namespace game
