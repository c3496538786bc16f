#pragma once
// ILvStageRelic: one hidden relic of a stage, shown as its icon with a mark once the relic has
// been collected. The battle screen's relic row and the stage list both use it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class RelicAsset;

class ILvStageRelic : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  /// Shown once the relic has been collected in the stage.
  engine::Ref<engine::SceneObject> markCollected;

  void setData(int stageId, int relicId);
  /// Shows the relic's icon and its collected mark from the saved state.
  void updateUi();
  int relicId() const { return relicId_; }
  /// The stage id the relic belongs to.
  int stageIndex() const { return stageId_; }
  /// The relic's configuration; null for an id the content does not hold.
  const RelicAsset* getRelicAsset() const;

 private:
  int stageId_ = 0;
  int relicId_ = 0;
};

}  // namespace game
