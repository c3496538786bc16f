/*
 * Lays one stage's wave milestones over a fixed row of reward cells, then sets the stage's
 * pictures and name. Each cell gets the stage index, wave and package list, and works out its own
 * claim status from them.
 */
#include "meta/ILvStageAchievement.h"

#include <utility>

#include "data/config/StageAchievementAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ILvStageAchievementReward.h"

namespace game {

void ILvStageAchievement::setData(std::shared_ptr<const StageAchievementAsset> stageAchievementAsset, int stageIndex) {
  asset_ = std::move(stageAchievementAsset);
  stageIndex_ = stageIndex;
  // With a null asset the cells, pictures and name stay as they were, although asset_ and
  // stageIndex_ have already changed.
  if (!asset_) return;
  std::size_t cell = 0;
  for (const auto& entry : asset_->mapReward.serializedKvps) {
    if (entry.isKeyRepeated) continue;  // the first of a repeated wave wins, as the map holds it
    // Milestones beyond the last cell are not shown.
    if (cell >= listReward.size()) break;
    if (ILvStageAchievementReward* reward = listReward[cell].get()) {
      reward->object().setActive(true);
      reward->setData(stageIndex_, entry.Key, entry.Value.listPackage);
    }
    // Counts an empty cell reference too, so its milestone is skipped rather than moved to the
    // next cell.
    ++cell;
  }
  // Goes on from the first unused cell: 3 distinct milestones in 5 cells hide cells 3 and 4.
  for (; cell < listReward.size(); ++cell)
    if (ILvStageAchievementReward* reward = listReward[cell].get()) reward->object().setActive(false);
  if (engine::Image* image = bg.get()) image->setSprite(asset_->bgStage.load());
  if (engine::Image* image = island.get()) image->setSprite(asset_->previewStage.load());
  if (engine::Text* text = nameStage.get()) text->setText(asset_->nameStage);
}

}  // namespace game
