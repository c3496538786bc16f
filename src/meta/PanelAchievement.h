#pragma once
// The achievement panel: one ILvAchievement row per achievement asset, the ready rows raised to the
// top and an alert mark while any is ready. It redraws on OnQuestClaimed while it is enabled. The
// rows are built by whoever shows the panel (fillRows); the panel starts empty.
#include <memory>
#include <vector>

#include "core/IEventListener.h"
#include "core/QuestEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class AchievementAsset;
class ILvAchievement;

class PanelAchievement : public engine::Behaviour, public IEventListener<OnQuestClaimed> {
 public:
  engine::Ref<engine::SceneObject> panelRoot;
  engine::Ref<engine::SceneObject> itemAlarm;
  engine::TemplateOf<ILvAchievement> prefabItem;
  engine::Ref<engine::Transform> layout;
  std::vector<std::shared_ptr<const AchievementAsset>> listAchievementAsset;
  int readyClaimCount = 0;

  const std::vector<engine::Ref<ILvAchievement>>& rows() const { return rows_; }

  /// Keeps the assets and makes one row per asset under layout, replacing earlier rows.
  void fillRows(const std::vector<std::shared_ptr<const AchievementAsset>>& assets);
  void init() { updateUi(); }
  /// Counts the ready rows, raises them, and shows the alert mark while any is ready.
  void updateUi();
  void onEvent(OnQuestClaimed) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<engine::Ref<ILvAchievement>> rows_;
};

}  // namespace game
