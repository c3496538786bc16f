/*
 * Draws the star bar from QuestData and remembers the tapped milestone. updateUi settles a due
 * reset first, then gives the items their milestones, and reads the stars last, so the bar never
 * shows the count from before the reset.
 */
#include "ui/UiProgessionMilestoneQuest.h"

#include <algorithm>

#include "data/QuestData.h"
#include "data/TimedRewardScheduler.h"
#include "meta/ILvMilestoneReward.h"
#include "engine/ui/Slider.h"

namespace game {

void UiProgessionMilestoneQuest::updateUi() {
  if (TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyQuestStar).availableCount > 0) {
    QuestData::resetClaimedDailyQuestStar();
    TimedRewardScheduler::countToNextReward(TimedRewardId::DailyQuestStar, 1);
  }
  const auto& milestones = QuestData::dailyMilestones();
  // The shorter list decides, so items beyond the milestones keep the data they had.
  const std::size_t shown = std::min(listMilestone.size(), milestones.size());
  for (std::size_t i = 0; i < shown; ++i)
    if (ILvMilestoneReward* item = listMilestone[i].get()) item->setData(*this, milestones[i]);
  currentStars = QuestData::getClaimedDailyQuestStar();
  if (shown > 0) {
    // With a last shown milestone at 100, 45 stars give 0.45. More stars than that give a value
    // above 1, which is left to the slider to limit. A last index of 0 skips the division and
    // leaves the bar as it was.
    const float full = static_cast<float>(milestones[shown - 1].index);
    if (full > 0) setProgress(static_cast<float>(currentStars) / full);
  }
  hideInfoRewardCurrentPickMilestone();
}

void UiProgessionMilestoneQuest::onClick(ILvMilestoneReward& milestone) {
  // Has to run before the pick is replaced, since it closes whatever currentPick_ still points to.
  hideInfoRewardCurrentPickMilestone();
  currentPick_ = engine::Ref<ILvMilestoneReward>(milestone);
}

void UiProgessionMilestoneQuest::hideInfoRewardCurrentPickMilestone() {
  if (ILvMilestoneReward* pick = currentPick_.get()) pick->hideInfoReward();
}

void UiProgessionMilestoneQuest::setProgress(float value) {
  if (engine::Slider* slider = sliderProgession.get()) slider->setValue(value);
}

std::int32_t UiProgessionMilestoneQuest::indexOf(const ILvMilestoneReward& milestone) const {
  for (std::size_t i = 0; i < listMilestone.size(); ++i)
    if (listMilestone[i].get() == &milestone) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace game
