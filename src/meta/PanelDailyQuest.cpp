/*
 * Redraws the milestone bar after the base panel has handled init or a claim.
 */
#include "meta/PanelDailyQuest.h"

#include "ui/UiProgessionMilestoneQuest.h"

namespace game {

void PanelDailyQuest::init() {
  PanelQuest::init();
  UiProgessionMilestoneQuest* bar = progessMilestone.get();
  if (!bar) return;
  // init can run again; the flag keeps the bar's handler from being added to action twice.
  if (!barBound_) {
    barBound_ = true;
    action.add(engine::Ref<UiProgessionMilestoneQuest>(*bar), &UiProgessionMilestoneQuest::hideInfoRewardCurrentPickMilestone);
  }
  bar->updateUi();
}

void PanelDailyQuest::onEvent(OnQuestClaimed claimed) {
  PanelQuest::onEvent(claimed);
  if (UiProgessionMilestoneQuest* bar = progessMilestone.get()) bar->updateUi();
}

}  // namespace game
