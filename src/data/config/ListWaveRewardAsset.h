#pragma once
// A declared content type.
#include "data/config/AssetRef.h"
#include "data/config/WaveRewardAsset.h"

namespace game {

struct ListWaveRewardAsset {
  AssetList<WaveRewardAsset> listAsset;
};

}  // namespace game
