/*
 * Builds one row for each registered reward asset and collects all claimable rows in one go. Rows
 * carry their own status, which both the claim and the sorting read, and sorting changes only the
 * layout while listItem keeps its order.
 */
#include "meta/PopupOnlineReward.h"

#include <memory>
#include <string>
#include <vector>

#include "data/config/OnlineRewardAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "meta/IlvOnLineReward.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace game {

void PopupOnlineReward::awake() {
  PopupSingleton<PopupOnlineReward>::awake();
  init();
}

void PopupOnlineReward::init() {
  listAsset.clear();
  listItem.clear();
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    for (const auto& asset : registry->listOnlineRewardAsset)
      if (asset) listAsset.push_back(asset);
  // Without a parent or template the lists stay cleared of rows, so sorting and claiming find
  // nothing to work on.
  engine::Transform* parent = content.get();
  if (!parent || !prefabItem) {
    engine::log::error("PopupOnlineReward: no row template or no content to hold the rows");
    return;
  }
  for (const auto& asset : listAsset) {
    engine::Ref<IlvOnLineReward> row = engine::instantiate(prefabItem, parent);
    if (!row) continue;
    row->setData(asset);
    listItem.push_back(row);
  }
  sortItem();
}

// Each claimed row goes to the end in turn. With A and C claimed, A B C D becomes B D A C, and a
// repeat gives the same order.
void PopupOnlineReward::sortItem() {
  for (const engine::Ref<IlvOnLineReward>& row : listItem)
    if (row && row->rewardStatus == RewardTriStatus::Claimed) row->transform().setAsLastSibling();
}

void PopupOnlineReward::claimAllRewards() {
  std::vector<PackageItem> list;
  for (const engine::Ref<IlvOnLineReward>& row : listItem) {
    if (!row || !row->onlineRewardAsset || row->rewardStatus != RewardTriStatus::ReadyClaim) continue;
    list.push_back(row->onlineRewardAsset->reward);
    // Changing the status here keeps a second press from collecting the row again.
    row->setClaimed();
  }
  engine::trace::emit(Texts::traceOnlineClaim, {{"rows", static_cast<int>(list.size())}});
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(std::move(list)), Texts::onlineRewardListDescription, true);
  sortItem();
}

}  // namespace game
