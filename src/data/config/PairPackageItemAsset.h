#pragma once
// One day of a day pass: the reward of the Free track and that of the second track.
#include "data/config/PackageItem.h"

namespace game {

class PairPackageItemAsset {
 public:
  PackageItem pack1;
  PackageItem pack2;
};

}  // namespace game
