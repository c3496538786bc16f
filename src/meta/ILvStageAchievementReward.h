#pragma once
// One wave milestone of a stage's reward row: its wave number, up to one reward tile per slot (the
// slots past the reward list are hidden), and a three-state node: in progress, ready once the
// stage's best wave reaches the milestone, claimed. A claim of a ready milestone saves its flag
// before the reward list opens and grants the rewards.
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ItemNode3;
enum class RewardTriStatus : std::int32_t;

class ILvStageAchievementReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textWaveNumber;
  /// Each slot sits in a frame of its own: a slot without an item hides its frame.
  std::vector<engine::Ref<engine::Transform>> listSlot;
  engine::Ref<ItemNode3> nodeClaimReward;

  int stageIndex() const { return stageIndex_; }
  int waveId() const { return waveId_; }
  const std::vector<PackageItem>& listPackageItem() const { return listPackageItem_; }
  RewardTriStatus status() const;

  void setData(int stageIndex, int waveId, std::vector<PackageItem> listPackageItem);
  void redraw();
  /// Bound to the node's ready state; a milestone that is not ready only logs.
  void onClickClaimReward();

 private:
  int stageIndex_ = 0;
  int waveId_ = 0;
  std::vector<PackageItem> listPackageItem_;
};

}  // namespace game
