/*
 * Shows one relic in a cell that does not react to taps, and closes on the close button.
 */
#include "lobby/PopupCraftRelicReward.h"

#include <utility>

#include "lobby/ILvLobbyRelic.h"

namespace game {

void PopupCraftRelicReward::setData(const RelicAsset* relicAsset) {
  if (ILvLobbyRelic* cell = relicItem.get()) {
    cell->setData(relicAsset);
    cell->setInteractable(false);
  }
}

void PopupCraftRelicReward::setAsset(AssetRef<RelicAsset> asset) {
  // Stored first, because the cell gets its pointer from asset_.
  asset_ = std::move(asset);
  setData(asset_.get());
}

void PopupCraftRelicReward::onClickClose() {
  if (!beginAction()) return;
  Close();
}

}  // namespace game
