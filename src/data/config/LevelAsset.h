#pragma once
// A node of the level map, loaded by path from its stage id.
#include <cstdint>
#include <string>

#include "data/config/IdAsset.h"
#include "data/config/LevelNodeState.h"
#include "data/config/PackageItem.h"

namespace game {

class LevelAsset : public IdAsset {
 public:
  bool isHidden = false;
  std::int32_t block = 0;
  std::int32_t col = 0;
  std::int32_t colHeight = 0;
  /// Name of the stage background image the background loader looks for.
  std::string imageId;
  LevelNodeState state = LevelNodeState::Normal;
  PackageItem reward;
};

}  // namespace game
