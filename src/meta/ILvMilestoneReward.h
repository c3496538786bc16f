#pragma once
// One milestone of the daily star bar: it keeps its bar, its milestone and its place along the bar,
// and shows whether today's stars have reached it and whether it was claimed today. A tap tells the
// bar first, so the bar can close the reward information of the previous pick, then claims a ready
// milestone: the day's bit is saved before the reward list opens and grants the reward.
#include <cstdint>
#include <optional>

#include "data/config/IndexedPackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
namespace tween {
class TweenAnimation;
}
}  // namespace engine

namespace game {

class UiProgessionMilestoneQuest;

class ILvMilestoneReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textMilestoneValue;
  /// Shown exactly while the milestone is ready.
  engine::Ref<engine::SceneObject> buttonClaim;
  engine::Ref<engine::SceneObject> markerClaimed;
  engine::Ref<engine::tween::TweenAnimation> tweenAnimationDone;

  /// Keeps the bar and the milestone (its index is the stars it needs), takes its own index in the bar's list, and redraws.
  virtual void setData(UiProgessionMilestoneQuest& uiProgessionMilestone, const IndexedPackageItem& questMilestone);
  /// The item shows no separate reward information: nothing to close.
  virtual void hideInfoReward() {}
  /// Bound to the milestone's button: the bar's pick first, then the claim when ready.
  virtual void onClick();
  /// Saves today's bit, redraws, opens the reward list that grants the reward, then tells the
  /// quest panels and the dots. A milestone that is not ready (or has no data) does nothing.
  void claimReward();

  UiProgessionMilestoneQuest* progression() const { return progression_.get(); }
  const std::optional<IndexedPackageItem>& milestone() const { return milestone_; }
  /// Its index in the bar's list, -1 when not in it.
  std::int32_t index() const { return index_; }
  bool isClaimed() const { return claimed_; }
  bool isReadyClaim() const { return readyClaim_; }

 protected:
  /// Reads today's bit and stars and shows the claim button, the claimed marker and the glow.
  virtual void redraw();

 private:
  engine::Ref<UiProgessionMilestoneQuest> progression_;
  std::optional<IndexedPackageItem> milestone_;
  std::int32_t index_ = -1;
  bool claimed_ = false;
  bool readyClaim_ = false;
};

}  // namespace game
