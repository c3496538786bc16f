/*
 * Record form of a reward list, with the same single field as the class ListPackageAsset.
 */
#pragma once
#include <vector>

#include "data/config/PackageItem.h"

namespace game {

struct ListPackageItem {
  std::vector<PackageItem> listPackage;
};

}  // namespace game
