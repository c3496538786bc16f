#pragma once
// A declared content type.
#include <cstdint>

#include "data/config/PackageItem.h"

namespace game {

class WaveRewardAsset {
 public:
  std::int32_t requiredWave = 0;
  std::int32_t bossId = 0;
  PackageItem reward;
};

}  // namespace game
