/*
 * Draws one milestone from the day's saved quest data and claims it. redraw derives claimed_ and
 * readyClaim_ from QuestData, and the tap and the claim both decide by those flags. claimReward
 * redraws before its check and again after saving, and sends its events last, so listeners find
 * the milestone already claimed.
 */
#include "meta/ILvMilestoneReward.h"

#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "core/QuestEvents.h"
#include "data/NumberFormatter.h"
#include "data/QuestData.h"
#include "data/RewardService.h"
#include "engine/core/Trace.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "meta/RewardListOpening.h"
#include "meta/Texts.h"
#include "ui/UiProgessionMilestoneQuest.h"

namespace game {

void ILvMilestoneReward::setData(UiProgessionMilestoneQuest& uiProgessionMilestone,
                                 const IndexedPackageItem& questMilestone) {
  progression_ = engine::Ref<UiProgessionMilestoneQuest>(uiProgessionMilestone);
  milestone_ = questMilestone;
  // The bar must already hold this item in its list: with an index of -1 redraw clears both flags
  // and the milestone cannot be claimed.
  index_ = uiProgessionMilestone.indexOf(*this);
  redraw();
}

void ILvMilestoneReward::onClick() {
  if (UiProgessionMilestoneQuest* bar = progression_.get()) bar->onClick(*this);
  if (readyClaim_) claimReward();
}

void ILvMilestoneReward::redraw() {
  if (!milestone_ || index_ < 0) {
    claimed_ = readyClaim_ = false;
    return;
  }
  if (engine::Text* text = textMilestoneValue.get())
    text->setText(NumberFormatter::formatNumber(milestone_->index, Texts::milestonePrefix, Texts::milestoneSuffix));
  claimed_ = QuestData::isClaimedMilestone(TimedCycle::Daily, index_);
  // The milestone's index is its star price: at 40, 39 stars are not enough and 45 are, until the
  // claimed bit is set.
  readyClaim_ = !claimed_ && QuestData::getClaimedDailyQuestStar() >= milestone_->index;
  if (engine::SceneObject* button = buttonClaim.get()) button->setActive(readyClaim_);
  if (engine::SceneObject* marker = markerClaimed.get()) marker->setActive(claimed_);
  if (engine::tween::TweenAnimation* glow = tweenAnimationDone.get()) {
    if (readyClaim_) {
      glow->play();
    } else {
      // Rewound before the pause, so the glow rests at its start and not at a half-played frame.
      glow->rewind();
      glow->pause();
    }
  }
}

void ILvMilestoneReward::claimReward() {
  redraw();  // today's bit and stars as saved now, not as last drawn
  if (!readyClaim_ || !milestone_) return;
  QuestData::setClaimedMilestone(TimedCycle::Daily, index_);
  redraw();
  engine::trace::emit(Texts::traceMilestoneClaim, {{"index", index_}});
  std::vector<PackageItem> rewards = RewardService::validateListPackageItem({milestone_->packageItem}, 1.f);
  openRewardListGranting(rewards, Texts::milestoneRewardDescription, "milestone " + std::to_string(index_));
  EventBus::triggerEvent(OnQuestClaimed{});
  CheckNotificationEvent::trigger();
}

}  // namespace game
