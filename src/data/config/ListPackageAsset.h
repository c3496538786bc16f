#pragma once
// A reusable package content.
#include <vector>

#include "data/config/PackageItem.h"

namespace game {

class ListPackageAsset {
 public:
  std::vector<PackageItem> listPackage;
};

}  // namespace game
