#pragma once
// The soul rituals' assets, as one configuration record.
#include "data/config/AssetRef.h"
#include "data/config/SoulRitualAsset.h"

namespace game {

struct ListSoulRitualAsset {
  AssetList<SoulRitualAsset> listAsset;
};

}  // namespace game
