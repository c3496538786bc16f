#pragma once
// PopupCheckBuyBuilding: the offer to unlock a locked building slot for logs. It shows the logs
// required in the affordable or the short colour, the affordable or the short look of nodeUnlock
// (only the affordable look carries the confirm button) and the building's model. The confirm
// runs the slot's unlock once per opening and closes; the popup takes no logs itself and does not
// compare them again.
#include <functional>

#include "data/config/BuildingType.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemNode;

class PopupCheckBuyBuilding : public Popup {
 public:
  using Popup::Close;

  engine::Ref<engine::Text> textRequiredLog;
  /// Positive: affordable (with the confirm button); negative: short.
  engine::Ref<ItemNode> nodeUnlock;
  engine::Ref<engine::Transform> modelContainer;

  void setData(BuildingType buildingType, float cost, std::function<void()> onConfirm);
  /// Runs the confirm action (the first tap of the opening only) and closes.
  void onClickConfirm();

  BuildingType buildingType() const { return buildingType_; }
  float cost() const { return cost_; }
  bool affordable() const { return affordable_; }

  static void buildTemplate(PopupCheckBuyBuilding& popup);

 private:
  BuildingType buildingType_ = BuildingType::None;
  float cost_ = 0;
  bool affordable_ = false;
  std::function<void()> onConfirm_;
};

}  // namespace game
