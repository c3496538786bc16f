#pragma once
// A stage, loaded by path from its stage id.
#include <string>
#include <vector>

#include "data/config/PackageItem.h"
#include "data/config/ResourceRef.h"
#include "data/config/RoundInfo.h"

namespace game {

class StageAsset {
 public:
  std::string displayName;
  /// Stage card picture.
  SpriteRef previewSmall;
  /// The tree placed on the stage map (a MapTree template).
  TemplateRef prefabTree;
  /// Ground of the stage preview.
  MaterialRef groundMaterial;
  /// Relic ids hidden on this stage's map.
  std::vector<int> listRelicId;
  /// The rounds in order; the count of rounds is the count of waves.
  std::vector<RoundInfo> listRound;
  /// Rewards shown on the result screen.
  std::vector<PackageItem> listReward;
};

}  // namespace game
