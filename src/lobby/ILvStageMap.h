#pragma once
// The older stage-map cells: a map's chapter row (ILvStageMap) and one stage node of it
// (ILvNodeStage) with its reach markers and its progression chest. Nothing in the lobby fills them.
#include <vector>

#include "data/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ItemNode3;
struct StageNameRecord;

class ILvNodeStage : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textStage;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::SceneObject> markerCleared;
  engine::Ref<engine::SceneObject> markerLocked;
  engine::Ref<engine::SceneObject> markerPositioning;
  engine::Ref<engine::SceneObject> markerSelected;
  engine::Ref<ItemNode3> nodeRewardChest;

  int stageIndex = 0;
  StageInfo stageInfo;
  /// 0 locked, 1 current, 2 passed.
  int nodeStageStatus = 0;
  /// 0 not reached past, 1 claimable, 2 claimed.
  int chestState = 0;

  void setData(const StageInfo& info);
  /// Selects this node (the one selected before lets go); a tap on the selected node deselects it.
  void onClick();
  /// Pays the chest's diamonds through the reward list and marks it claimed; only a claimable
  /// chest pays, so a second tap grants nothing.
  void onClickClaimChest();
  static ILvNodeStage* selected();
};

class ILvStageMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textChapter;
  std::vector<engine::Ref<ILvNodeStage>> listNodeStage;

  void setData(int mapIndex, const StageNameRecord& mapInfo);
};

}  // namespace game
