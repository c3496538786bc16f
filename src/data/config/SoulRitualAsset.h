/*
 * Plain data without logic: one buff, one price and one reward item.
 */
#pragma once
#include "data/config/BuffFormation.h"
#include "data/config/PackageItem.h"
#include "data/config/PackagePricing.h"

namespace game {

class SoulRitualAsset {
 public:
  BuffFormation buffFormation;
  PackagePricing pricing;
  PackageItem chestReward;
};

}  // namespace game
