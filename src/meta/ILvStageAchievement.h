#pragma once
// One stage's reward row: the stage's pictures and name, and one ILvStageAchievementReward cell per
// wave milestone of its asset, in the asset's order. Cells past the milestones are hidden.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILvStageAchievementReward;
class StageAchievementAsset;

class ILvStageAchievement : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> island;
  engine::Ref<engine::Text> nameStage;
  std::vector<engine::Ref<ILvStageAchievementReward>> listReward;

  const std::shared_ptr<const StageAchievementAsset>& asset() const { return asset_; }
  int stageIndex() const { return stageIndex_; }

  void setData(std::shared_ptr<const StageAchievementAsset> stageAchievementAsset, int stageIndex);

 private:
  std::shared_ptr<const StageAchievementAsset> asset_;
  int stageIndex_ = 0;
};

}  // namespace game
