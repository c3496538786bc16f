#pragma once
// PopupOnlineReward: the day's online-time rewards, one row per online reward asset. Rows count
// down to their minutes, turn claimable, and any row's claim collects every claimable row at once;
// claimed rows sit below the others. The rows reach the open popup through instance().
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Transform;
}

namespace game {

class IlvOnLineReward;
class OnlineRewardAsset;

class PopupOnlineReward : public PopupSingleton<PopupOnlineReward> {
 public:
  engine::TemplateOf<IlvOnLineReward> prefabItem;
  engine::Ref<engine::Transform> content;
  std::vector<std::shared_ptr<const OnlineRewardAsset>> listAsset;
  /// One row per asset, in asset order.
  std::vector<engine::Ref<IlvOnLineReward>> listItem;

  /// Builds the rows (once, when the popup object is made), then sortItem.
  void init();
  /// Moves the claimed rows to the end of the layout, in asset order.
  void sortItem();
  /// Collects every claimable row into one reward list (an empty one when none is ready).
  void claimAllRewards();
  void onClickButtonClose() { Close(); }

  /// The popup's layout and its row.
  static void buildTemplate(PopupOnlineReward& popup);
  static void registerRowTemplate();

 protected:
  void awake() override;
};

}  // namespace game
