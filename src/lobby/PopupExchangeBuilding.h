#pragma once
// PopupExchangeBuilding: the single draw. When first started it draws one building of an owned
// type (the type, then the grade), shows the equipped one of that type beside it, and equips the
// drawn one after its close (once per opening) or lets it go on cancel and the back key.
#include "data/config/BuildingType.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game {

class PanelInforBuilding;

class PopupExchangeBuilding : public Popup {
 public:
  using Popup::Close;

  engine::Ref<PanelInforBuilding> panelInforBuildingCurrent;
  engine::Ref<PanelInforBuilding> panelInforBuidingNew;
  BuildingType drawnType = BuildingType::None;
  QualityGrade drawnGrade = QualityGrade::None;

  /// The draw; run when the popup is first started.
  void initUI();
  /// Closes; the drawn building is equipped once the close has ended. The first tap of an opening
  /// only.
  void onClickEquidment();
  void onClickCancel();

  static void buildTemplate(PopupExchangeBuilding& popup);

 protected:
  void start() override { initUI(); }

 private:
  void equipDrawnBuilding();
};

}  // namespace game
