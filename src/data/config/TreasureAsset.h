/*
 * Plain data that wraps a single package item, without logic.
 */
#pragma once
#include "data/config/PackageItem.h"

namespace game {

class TreasureAsset {
 public:
  PackageItem packageItem;
};

}  // namespace game
