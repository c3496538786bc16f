/*
 * Draws one building, shows it beside the equipped building of the same type and equips it if the
 * player agrees. initUI stores the type and grade and fills both panels; the new panel then holds
 * the level, health and second stat. equipDrawnBuilding reads those values back from it after the
 * close, so that panel must still exist when the close ends.
 */
#include "lobby/PopupExchangeBuilding.h"

#include "core/LobbyEvents.h"
#include "data/BuildingProgressData.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "lobby/BuildLooks.h"
#include "lobby/BuildTexts.h"
#include "lobby/PanelInforBuilding.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

void PopupExchangeBuilding::initUI() {
  drawnType = BuildingProgressData::getUnlockedBuildingTypeRandomizer().getRandomObject();
  drawnGrade = BuildingProgressData::buildingGradeWeights().getRandomObject();
  if (PanelInforBuilding* current = panelInforBuildingCurrent.get()) {
    // Grade None with false is used for the equipped building; the drawn panel gets the drawn
    // grade with true.
    current->setData(drawnType, QualityGrade::None, false);
    current->setActiveGroupStat(false);
  }
  if (PanelInforBuilding* drawn = panelInforBuidingNew.get()) {
    drawn->setData(drawnType, drawnGrade, true);
    drawn->compareCurrentBuilding();
  }
}

void PopupExchangeBuilding::onClickEquidment() {
  // One tap gets through per opening, so a second tap during the close cannot equip twice.
  if (!beginAction()) return;
  // The close's own action, so a closed listener an opener set stays in place.
  Close([self = engine::Ref<PopupExchangeBuilding>(*this)] {
    // The Ref gives null if the popup was destroyed before the close ended; then nothing is
    // equipped.
    if (PopupExchangeBuilding* popup = self.get()) popup->equipDrawnBuilding();
  });
}

void PopupExchangeBuilding::onClickCancel() { Close(); }

void PopupExchangeBuilding::equipDrawnBuilding() {
  const PanelInforBuilding* drawn = panelInforBuidingNew.get();
  // Without the new panel there are no stats to save, and type None means no building was drawn.
  if (!drawn || drawnType == BuildingType::None) return;
  BuildLooks::equip(drawnType, drawnGrade, drawn->levelNewBuilding(), drawn->hpNewBuilding(), drawn->newStatSecond(),
                    "single");
  OnEquippedBuilding::trigger();
}

void PopupExchangeBuilding::buildTemplate(PopupExchangeBuilding& popup) {
  engine::RectTransform& root = Widgets::popupPanel(popup.transform(), Texts::buildExchangeTitle, {1000, 1200});
  PanelInforBuilding& current = PanelInforBuilding::build(root, "Current");
  engine::rectOf(current.object())->setAnchoredPosition({-240, 100});
  PanelInforBuilding& drawn = PanelInforBuilding::build(root, "New");
  engine::rectOf(drawn.object())->setAnchoredPosition({240, 100});
  // initUI and equipDrawnBuilding reach the panels only through these two refs.
  popup.panelInforBuildingCurrent = engine::Ref<PanelInforBuilding>(current);
  popup.panelInforBuidingNew = engine::Ref<PanelInforBuilding>(drawn);
  engine::Button& equip = Widgets::button(root, "ButtonEquip", Texts::buildEquipLabel, {210, -480}, {340, 130}, Palette::buttonGo);
  equip.onClick().add(engine::Ref<PopupExchangeBuilding>(popup), &PopupExchangeBuilding::onClickEquidment);
  engine::Button& cancel = Widgets::button(root, "ButtonCancel", Texts::buildCancelLabel, {-210, -480}, {340, 130}, Palette::buttonBack);
  cancel.onClick().add(engine::Ref<PopupExchangeBuilding>(popup), &PopupExchangeBuilding::onClickCancel);
}

}  // namespace game
