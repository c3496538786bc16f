#pragma once
// The daily quest panel: the quest list with the day's star bar above it. A touch anywhere on the
// panel closes the picked milestone's information.
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "meta/PanelQuest.h"

namespace game {

class UiProgessionMilestoneQuest;

class PanelDailyQuest : public PanelQuest, public engine::IPointerDownHandler {
 public:
  engine::Ref<UiProgessionMilestoneQuest> progessMilestone;

  void init() override;
  void onEvent(OnQuestClaimed) override;
  void onPointerDown(engine::PointerEvent&) override { action.invoke(); }

 private:
  bool barBound_ = false;
};

}  // namespace game
