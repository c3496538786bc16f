#pragma once
// ILvBlackMarket: one offer row of the black market. It shows the reward, the price with its
// currency's icon and, once the slot is bought, the sold-out marker. A tap pays (diamonds or coins;
// an offer priced in anything else costs nothing), saves the slot as bought and grants the offer
// through the reward list.
#include "data/BlackMarketPackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ButtonText;
class ItemNode;
class ItemResource;

class ILvBlackMarket : public engine::Behaviour {
 public:
  /// Positive: the diamond icon; negative: the coin icon.
  engine::Ref<ItemNode> nodeIconDiamond_Gold;
  engine::Ref<engine::Transform> itemResourceContainer;
  engine::Ref<ButtonText> buttonPrice;
  engine::Ref<engine::SceneObject> markerSoldOut;

  BlackMarketPackageItem packageItem;
  int itemIndex = -1;
  std::int32_t rewardType = 0;

  void setData(const BlackMarketPackageItem& item, int index);
  void refreshState();
  void onClick();
  /// The item widget of the last fill (may be none).
  ItemResource* itemWidget() const { return itemWidget_.get(); }

 private:
  engine::Ref<ItemResource> itemWidget_;
};

}  // namespace game
