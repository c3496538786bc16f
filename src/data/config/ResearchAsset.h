/*
 * Pairs a buff with its price and refers to child assets of the same type, so entries can nest.
 */
#pragma once
#include "data/config/AssetRef.h"
#include "data/config/BuffFormation.h"
#include "data/config/PackagePricing.h"

namespace game {

class ResearchAsset {
 public:
  BuffFormation buffFormation;
  PackagePricing pricing;
  bool isListSerial = false;
  AssetList<ResearchAsset> listChildAsset;
};

}  // namespace game
