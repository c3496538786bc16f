#pragma once
// One milestone of the daily star bar: it keeps its bar, its milestone and its place along the bar.
// A tap tells the bar first, so the bar can close the reward information of the previous pick.
#include <cstdint>
#include <optional>

#include "data/config/IndexedPackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class UiProgessionMilestoneQuest;

class ILvMilestoneReward : public engine::Behaviour {
 public:
  /// Keeps the bar and the milestone (its index is the stars it needs), takes its own index in the bar's list, and redraws.
  virtual void setData(UiProgessionMilestoneQuest& uiProgessionMilestone, const IndexedPackageItem& questMilestone);
  /// Closes the reward information; nothing here yet.
  virtual void hideInfoReward() {}
  /// Bound to the milestone's button.
  virtual void onClick();

  UiProgessionMilestoneQuest* progression() const { return progression_.get(); }
  const std::optional<IndexedPackageItem>& milestone() const { return milestone_; }
  /// Its index in the bar's list, -1 when not in it.
  std::int32_t index() const { return index_; }

 protected:
  /// Redraws the reward and its claimed state; nothing here yet.
  virtual void redraw() {}

 private:
  engine::Ref<UiProgessionMilestoneQuest> progression_;
  std::optional<IndexedPackageItem> milestone_;
  std::int32_t index_ = -1;
};

}  // namespace game
