/*
 * Fills stage nodes from a StageInfo and the player's stage progress, and handles their taps.
 * setData has to come before a claim, because the claim uses the stage index and info it stored.
 * Selection is separate from that data: it lives in one static slot, so nodes of different maps
 * share it.
 */
#include "lobby/ILvStageMap.h"

#include <string>

#include "core/CommonUtils.h"
#include "data/NumberFormatter.h"
#include "data/StageProgressData.h"
#include "data/config/RewardType.h"
#include "engine/core/StaticRegistry.h"
#include "engine/ui/Text.h"
#include "lobby/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"

namespace game {

namespace {

/// The one selection all nodes share.
engine::StaticSlot<engine::Ref<ILvNodeStage>> selectedNode("ILvNodeStage.selected");

void show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->setActive(on);
}

}  // namespace

ILvNodeStage* ILvNodeStage::selected() { return selectedNode.has() ? selectedNode.get().get() : nullptr; }

void ILvNodeStage::setData(const StageInfo& info) {
  stageInfo = info;
  stageIndex = info.stageIndex;
  nodeStageStatus = StageProgressData::getReachingState(stageIndex);
  // The index in the map counts from 0, so index 0 is shown as stage 1.
  if (engine::Text* text = textStage.get()) text->setText(std::to_string(info.indexInMap + 1));
  // The status switches on at most one of the three markers; status 1 shows only
  // markerPositioning.
  show(markerCleared, nodeStageStatus == 2);
  show(markerLocked, nodeStageStatus == 0);
  show(markerPositioning, nodeStageStatus == 1);
  chestState = StageProgressData::getRewardChestState(stageIndex, 0);
  if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(static_cast<TriState>(chestState));
  if (engine::Text* text = textReward.get())
    text->setText(NumberFormatter::formatNumber(static_cast<double>(StageProgressData::getRewardAmount(info))));
}

void ILvNodeStage::onClick() {
  ILvNodeStage* former = selected();
  // Tapping the selected node empties the slot, so selected() then returns null.
  if (former == this) {
    show(markerSelected, false);
    selectedNode.get() = engine::Ref<ILvNodeStage>();
    return;
  }
  if (former) show(former->markerSelected, false);
  show(markerSelected, true);
  selectedNode.get() = engine::Ref<ILvNodeStage>(*this);
}

void ILvNodeStage::onClickClaimChest() {
  // Asks the progress data again instead of using chestState, which is only as fresh as the last
  // setData.
  if (StageProgressData::getRewardChestState(stageIndex, 0) != 1) return;
  // Shows the chest as claimed at once, without waiting for another setData.
  chestState = 2;
  if (ItemNode3* chest = nodeRewardChest.get()) chest->setState(TriState::State3);
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(RewardType::Diamond, StageProgressData::getRewardAmount(stageInfo), {}, true);
  StageProgressData::setIsStageProgressionChestClaimed(stageIndex, 0);
}

void ILvStageMap::setData(int mapIndex, const StageNameRecord& mapInfo) {
  // Map index 0 is shown as chapter 1.
  if (engine::Text* text = textChapter.get())
    text->setText(CommonUtils::FormatString(Texts::stageMapChapter, mapIndex + 1, mapInfo.mapName));
}

}  // namespace game
