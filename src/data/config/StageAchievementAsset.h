#pragma once
#include <string>

#include "core/SerializedDictionary.h"
#include "data/config/IdAsset.h"
#include "data/config/ListPackageItem.h"
#include "data/config/ResourceRef.h"

namespace game {

class StageAchievementAsset : public IdAsset {
 public:
  SpriteRef bgStage;
  SpriteRef previewStage;
  std::string nameStage;
  /// Rewards keyed by the wave number to reach, in stored order.
  SerializedDictionary<int, ListPackageItem> mapReward;
};

}  // namespace game
