/*
 * Shows and pays out one wave milestone. setData stores the stage, wave and items, fills the slots
 * and calls redraw, which turns status() into the node's state. The status is worked out from the
 * saved progress at every call and not cached, so the click handler tests the current state and
 * not the one last drawn.
 */
#include "meta/ILvStageAchievementReward.h"

#include <string>
#include <utility>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "core/SceneObjectExtensions.h"
#include "data/RewardService.h"
#include "data/StageInfo.h"
#include "data/StageProgressData.h"
#include "engine/core/Log.h"
#include "engine/io/Template.h"
#include "engine/ui/Text.h"
#include "meta/CellFit.h"
#include "meta/RewardListOpening.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace game {

RewardTriStatus ILvStageAchievementReward::status() const {
  // The claimed flag must be tested first, because the best wave still reaches the milestone after
  // a claim and would make it ready again. The flag is looked up by stage index, the best wave by
  // the stage's id.
  if (StageProgressData::isStageProgressionChestClaimed(stageIndex_, waveId_)) return RewardTriStatus::Claimed;
  const int stageId = StageProgressData::getStageInfo(stageIndex_).stageId;
  // Reaching the wave exactly is enough: for waveId_ 10, a best wave of 10 is ready and 9 is in
  // progress.
  if (StageProgressData::getStageBestPassedWave(stageId) >= waveId_) return RewardTriStatus::ReadyClaim;
  return RewardTriStatus::InProgress;
}

void ILvStageAchievementReward::setData(int stageIndex, int waveId, std::vector<PackageItem> listPackageItem) {
  stageIndex_ = stageIndex;
  waveId_ = waveId;
  listPackageItem_ = std::move(listPackageItem);
  for (std::size_t i = 0; i < listSlot.size(); ++i) {
    engine::Transform* slot = listSlot[i].get();
    if (!slot) continue;
    // A slot without a parent serves as its own frame.
    engine::Transform* frame = slot->parent() ? slot->parent() : slot;
    if (i >= listPackageItem_.size()) {
      frame->object().setActive(false);
      continue;
    }
    frame->object().setActive(true);
    // In range because of the size check above; items beyond the last slot get no tile but stay in
    // listPackageItem_ and are still granted by a claim.
    const PackageItem& item = listPackageItem_[i];
    if (engine::Ref<ItemResource> cell = engine::instantiate(ResourceLoader::getTemplateItemResource(item.rewardType), slot)) {
      cell->setData(item);
      fitCellInto(cell->object(), *slot);
    }
  }
  redraw();
}

void ILvStageAchievementReward::redraw() {
  if (engine::Text* text = textWaveNumber.get()) text->setText(CommonUtils::FormatString(Texts::stageWaveFormat, waveId_));
  if (ItemNode3* node = nodeClaimReward.get()) node->setState(ItemNode3::getStateFromRewardTriStatus(status()));
}

void ILvStageAchievementReward::onClickClaimReward() {
  if (status() != RewardTriStatus::ReadyClaim) {
    engine::log::info(std::string(Texts::stageMilestoneNotReady) + std::to_string(stageIndex_) + "/" +
                      std::to_string(waveId_));
    return;
  }
  if (ItemNode3* node = nodeClaimReward.get()) node->setState(TriState::State3);
  // From here status() returns Claimed, so a second tap stops at the check above and grants
  // nothing.
  StageProgressData::setIsStageProgressionChestClaimed(stageIndex_, waveId_);
  openRewardListGranting(RewardService::validateListPackageItem(listPackageItem_, 1.f), Texts::stageAchievementDescription,
                         "stage " + std::to_string(stageIndex_) + " wave " + std::to_string(waveId_));
  SceneObjectExtensions::invokeDelayed(*this, 0.f, [] { CheckNotificationEvent::trigger(); });
}

}  // namespace game
