/*
 * Shows achievements as rows and counts those ready to claim. fillRows replaces the rows without
 * counting, so updateUi has to follow it. A claim event, heard only while the panel is enabled,
 * refreshes each row first and then the count, which relies on the rows' state.
 */
#include "meta/PanelAchievement.h"

#include "core/EventListenerExtensions.h"
#include "data/config/AchievementAsset.h"
#include "meta/ILvAchievement.h"

namespace game {

void PanelAchievement::fillRows(const std::vector<std::shared_ptr<const AchievementAsset>>& assets) {
  for (const engine::Ref<ILvAchievement>& row : rows_)
    if (row) engine::destroy(row->object());
  rows_.clear();
  listAchievementAsset = assets;
  engine::Transform* parent = layout ? layout.get() : &transform();
  for (const std::shared_ptr<const AchievementAsset>& asset : listAchievementAsset) {
    engine::Ref<ILvAchievement> row = prefabItem ? engine::instantiate(prefabItem, parent) : engine::Ref<ILvAchievement>();
    if (!row) continue;
    row->setData(asset);
    rows_.push_back(row);
  }
}

void PanelAchievement::updateUi() {
  readyClaimCount = 0;
  for (const engine::Ref<ILvAchievement>& row : rows_) {
    ILvAchievement* item = row.get();
    if (!item || !item->isReadyClaim()) continue;
    ++readyClaimCount;
    // Each ready row jumps to the front, so ready rows end up in reverse: from A, B, C, D with B
    // and D ready comes D, B, A, C.
    item->transform().setAsFirstSibling();
  }
  if (engine::SceneObject* alarm = itemAlarm.get()) alarm->setActive(readyClaimCount > 0);
}

void PanelAchievement::onEvent(OnQuestClaimed) {
  for (const engine::Ref<ILvAchievement>& row : rows_)
    if (ILvAchievement* item = row.get()) item->updateUi();
  updateUi();
}

void PanelAchievement::onEnable() { startEventListener<OnQuestClaimed>(*this); }
void PanelAchievement::onDisable() { stopEventListener<OnQuestClaimed>(*this); }

}  // namespace game
