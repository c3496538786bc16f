#pragma once
#include "core/StringFormation.h"
#include "data/config/IdAsset.h"
#include "data/config/PackageItem.h"

namespace game {

class OnlineRewardAsset : public IdAsset {
 public:
  /// Its first value is the minutes of today's online play needed; the text describes it.
  StringFormation formation;
  PackageItem reward;
};

}  // namespace game
