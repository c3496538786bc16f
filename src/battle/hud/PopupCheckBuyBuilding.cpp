#include "battle/hud/PopupCheckBuyBuilding.h"

#include <utility>

namespace game {

void PopupCheckBuyBuilding::setData(BuildingType buildingType, float cost, std::function<void()> onConfirm) {
  buildingType_ = buildingType;
  cost_ = cost;
  onConfirm_ = std::move(onConfirm);
}

void PopupCheckBuyBuilding::onClickConfirm() {
  if (!beginAction()) return;
  if (onConfirm_) onConfirm_();
  Close();
}

}  // namespace game
