#pragma once
// PopupCheckBuyBuilding: the offer to unlock a locked building slot for logs. Its confirm runs the
// slot's unlock once per opening and closes the popup.
#include <functional>

#include "data/config/BuildingType.h"
#include "ui/Popup.h"

namespace game {

class PopupCheckBuyBuilding : public Popup {
 public:
  using Popup::Close;

  void setData(BuildingType buildingType, float cost, std::function<void()> onConfirm);
  /// Runs the confirm action (the first tap of the opening only) and closes.
  void onClickConfirm();

  BuildingType buildingType() const { return buildingType_; }
  float cost() const { return cost_; }

 private:
  BuildingType buildingType_ = BuildingType::None;
  float cost_ = 0;
  std::function<void()> onConfirm_;
};

}  // namespace game
