#pragma once
// StageMap: the map of one stage, made from the stage's map template at battle start.
#include "engine/core/Object.h"

namespace game {

class StageAsset;

class StageMap : public engine::Behaviour {
 public:
  /// Builds the map's content for the stage.
  virtual void loadStage(const StageAsset& stageAsset) { (void)stageAsset; }
};

}  // namespace game
