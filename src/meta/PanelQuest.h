#pragma once
// The list of one timed cycle's quests: one ItemQuest row per quest asset of that cycle, built once,
// with the claimed rows sunk to the bottom and the ready ones raised to the top. It redraws on
// OnQuestClaimed while it is enabled.
#include <memory>
#include <vector>

#include "core/IEventListener.h"
#include "core/QuestEvents.h"
#include "data/TimedRewardInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/io/Template.h"

namespace game {

class ItemQuest;
class QuestAsset;

class PanelQuest : public engine::Behaviour, public IEventListener<OnQuestClaimed> {
 public:
  TimedCycle timedCycle = TimedCycle::Daily;
  engine::TemplateOf<ItemQuest> prefabItem;
  engine::Ref<engine::Transform> layout;
  engine::Ref<engine::SceneObject> panelRoot;
  engine::Ref<engine::SceneObject> itemAlarm;
  std::vector<std::shared_ptr<const QuestAsset>> listQuestAsset;
  int readyClaimCount = 0;
  int claimedCount = 0;
  /// Runs on a row's claim bump (and, on the daily panel, on a touch anywhere).
  engine::Signal<> action;

  int completedCount() const { return readyClaimCount + claimedCount; }
  /// The rows, in asset order.
  const std::vector<engine::Ref<ItemQuest>>& rows() const { return rows_; }

  /// The cycle's quests from the registry and their rows (once), then updateUi.
  virtual void init();
  /// Counts the ready and claimed rows and orders the layout.
  void updateUi();
  void onEvent(OnQuestClaimed) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<engine::Ref<ItemQuest>> rows_;
  bool built_ = false;
};

}  // namespace game
