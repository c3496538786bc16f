/*
 * Builds the quest rows of one cycle and, after each claim, has every row redraw itself before
 * updateUi reads its state for the counts and the order.
 */
#include "meta/PanelQuest.h"

#include "core/EventListenerExtensions.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QuestAsset.h"
#include "meta/ItemQuest.h"

namespace game {

void PanelQuest::init() {
  // A repeated call ends here without updateUi, so an already built panel is not recounted by
  // init.
  if (built_) return;
  built_ = true;
  listQuestAsset.clear();
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& asset : registry->listQuestAsset)
      if (asset && asset->timedInfo.timedCycle == timedCycle) listQuestAsset.push_back(asset);
  engine::Transform* parent = layout ? layout.get() : &transform();
  for (const std::shared_ptr<const QuestAsset>& asset : listQuestAsset) {
    engine::Ref<ItemQuest> row = prefabItem ? engine::instantiate(prefabItem, parent) : engine::Ref<ItemQuest>();
    // An asset whose row could not be made is skipped, so rows_ can be shorter than listQuestAsset
    // and the two need not share indices.
    if (!row) continue;
    row->setData(*this, asset);
    rows_.push_back(row);
  }
  updateUi();
}

void PanelQuest::updateUi() {
  readyClaimCount = claimedCount = 0;
  for (const engine::Ref<ItemQuest>& row : rows_) {
    ItemQuest* item = row.get();
    if (!item) continue;
    if (item->isReadyClaim()) {
      ++readyClaimCount;
      // Raising in turn reverses the ready rows: A then B ends as B, A. Claimed rows, sunk in
      // turn, keep their asset order.
      item->transform().setAsFirstSibling();
    } else if (item->isClaimed()) {
      ++claimedCount;
      item->transform().setAsLastSibling();
    }
  }
}

void PanelQuest::onEvent(OnQuestClaimed) {
  for (const engine::Ref<ItemQuest>& row : rows_)
    if (ItemQuest* item = row.get()) item->updateUi();
  updateUi();
}

void PanelQuest::onEnable() { startEventListener<OnQuestClaimed>(*this); }
void PanelQuest::onDisable() { stopEventListener<OnQuestClaimed>(*this); }

}  // namespace game
