#include "lobby/PopupExchangeBuilding.h"

#include "core/LobbyEvents.h"
#include "data/BuildingProgressData.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/BuildLooks.h"
#include "lobby/PanelInforBuilding.h"

namespace game {

void PopupExchangeBuilding::initUI() {
  drawnType = BuildingProgressData::getUnlockedBuildingTypeRandomizer().getRandomObject();
  drawnGrade = BuildingProgressData::buildingGradeWeights().getRandomObject();
  if (PanelInforBuilding* current = panelInforBuildingCurrent.get()) {
    current->setData(drawnType, QualityGrade::None, false);
    current->setActiveGroupStat(false);
  }
  if (PanelInforBuilding* drawn = panelInforBuidingNew.get()) {
    drawn->setData(drawnType, drawnGrade, true);
    drawn->compareCurrentBuilding();
  }
}

void PopupExchangeBuilding::onClickEquidment() {
  if (!beginAction()) return;
  // The close's own action, so a closed listener an opener set stays in place.
  Close([self = engine::Ref<PopupExchangeBuilding>(*this)] {
    if (PopupExchangeBuilding* popup = self.get()) popup->equipDrawnBuilding();
  });
}

void PopupExchangeBuilding::onClickCancel() { Close(); }

void PopupExchangeBuilding::equipDrawnBuilding() {
  const PanelInforBuilding* drawn = panelInforBuidingNew.get();
  if (!drawn || drawnType == BuildingType::None) return;
  BuildLooks::equip(drawnType, drawnGrade, drawn->levelNewBuilding(), drawn->hpNewBuilding(), drawn->newStatSecond(),
                    "single");
  OnEquippedBuilding::trigger();
}

void PopupExchangeBuilding::buildTemplate(PopupExchangeBuilding& popup) {
  engine::RectTransform& root = engine::ui::panel(popup.transform(), "Panel", {0.16f, 0.18f, 0.24f, 1.f}, {1000, 1200});
  PanelInforBuilding& current = PanelInforBuilding::build(root, "Current");
  engine::rectOf(current.object())->setAnchoredPosition({-240, 100});
  PanelInforBuilding& drawn = PanelInforBuilding::build(root, "New");
  engine::rectOf(drawn.object())->setAnchoredPosition({240, 100});
  popup.panelInforBuildingCurrent = engine::Ref<PanelInforBuilding>(current);
  popup.panelInforBuidingNew = engine::Ref<PanelInforBuilding>(drawn);
  engine::Button& equip = engine::ui::button(root, "ButtonEquip", "Equip", {340, 130}, {0.95f, 0.78f, 0.25f, 1.f});
  engine::rectOf(equip.object())->setAnchoredPosition({210, -480});
  equip.onClick().add(engine::Ref<PopupExchangeBuilding>(popup), &PopupExchangeBuilding::onClickEquidment);
  engine::Button& cancel = engine::ui::button(root, "ButtonCancel", "Cancel", {340, 130}, {0.6f, 0.6f, 0.6f, 1.f});
  engine::rectOf(cancel.object())->setAnchoredPosition({-210, -480});
  cancel.onClick().add(engine::Ref<PopupExchangeBuilding>(popup), &PopupExchangeBuilding::onClickCancel);
}

}  // namespace game
