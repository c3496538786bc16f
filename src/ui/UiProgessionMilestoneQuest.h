#pragma once
// The star bar of the daily quests: a slider filled by the stars claimed today, with one milestone
// item along it per milestone. Its updateUi also resets the claimed stars when the day has turned,
// before the bar is drawn. It does nothing by itself: the daily-quest panel calls updateUi.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

class ILvMilestoneReward;

class UiProgessionMilestoneQuest : public engine::Behaviour {
 public:
  /// The bar; it holds its value within 0 to 1.
  engine::Ref<engine::Slider> sliderProgession;
  /// In the order of the daily milestones; never more items than there are milestones.
  std::vector<engine::Ref<ILvMilestoneReward>> listMilestone;
  /// The claimed stars read at the last updateUi.
  std::int32_t currentStars = 0;

  /// The milestone whose reward information is open, or none.
  ILvMilestoneReward* currentPickILvMilestone() const { return currentPick_.get(); }
  /// A new day first resets the claimed stars; then every item gets its milestone and the bar
  /// fills so that it is full at the last shown milestone.
  void updateUi();
  /// A milestone was tapped: the previous pick's information closes and this one is the pick.
  void onClick(ILvMilestoneReward& milestone);
  /// The pick's information closes; the pick stays.
  void hideInfoRewardCurrentPickMilestone();
  void setProgress(float value);
  /// Where milestone stands in listMilestone, -1 when it is not there.
  std::int32_t indexOf(const ILvMilestoneReward& milestone) const;

 private:
  engine::Ref<ILvMilestoneReward> currentPick_;
};

}  // namespace game
