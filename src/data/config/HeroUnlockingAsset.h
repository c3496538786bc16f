#pragma once
// One entry of the hero unlock order.
#include <cstdint>

#include "data/config/AssetRef.h"
#include "data/config/ListPackageAsset.h"

namespace game {

class HeroUnlockingAsset {
 public:
  std::int32_t heroId = 0;
  /// Granted at unlock, together with one HeroFragment of the hero.
  AssetRef<ListPackageAsset> listPackageAsset;
  /// The stage that must be reached; the gold price derives from it.
  std::int32_t requiredStage = 0;
};

}  // namespace game
