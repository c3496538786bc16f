#include "meta/ILvMilestoneReward.h"

#include "ui/UiProgessionMilestoneQuest.h"

namespace game {

void ILvMilestoneReward::setData(UiProgessionMilestoneQuest& uiProgessionMilestone,
                                 const IndexedPackageItem& questMilestone) {
  progression_ = engine::Ref<UiProgessionMilestoneQuest>(uiProgessionMilestone);
  milestone_ = questMilestone;
  index_ = uiProgessionMilestone.indexOf(*this);
  redraw();
}

void ILvMilestoneReward::onClick() {
  if (UiProgessionMilestoneQuest* bar = progression_.get()) bar->onClick(*this);
}

}  // namespace game
