/*
 * Fills, draws and answers the building unlock offer. buildTemplate lays out the widgets and
 * stores references to them in the popup; setData later writes the cost, picks the look and adds
 * the model through those references, skipping whichever is gone. The type, cost and callback kept
 * by setData are what onClickConfirm traces and runs, so setData has to come before the tap.
 */
#include "battle/hud/PopupCheckBuyBuilding.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/PlayerMain.h"
#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "battle/units/BuildingModeler.h"
#include "core/ResourceLoader.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/GameConstants.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"

namespace game {

namespace ui = engine::ui;

void PopupCheckBuyBuilding::setData(BuildingType buildingType, float cost, std::function<void()> onConfirm) {
  buildingType_ = buildingType;
  cost_ = cost;
  onConfirm_ = std::move(onConfirm);
  const PlayerMain* main = PlayerMain::instance();
  // Without a PlayerMain the offer counts as short. The comparison includes equality: a cost of
  // 100 with 100 logs is affordable.
  affordable_ = main && cost <= static_cast<float>(main->currencyLogRounded);
  const std::string_view colour = affordable_ ? GameConstants::colorEnough : GameConstants::colorNotEnough;
  // lround rounds halves away from zero, so a cost of 12.5 is shown as 13.
  if (engine::Text* text = textRequiredLog.get())
    text->setText(engine::format(Texts::slotRequiredLogFormat, colour, static_cast<long long>(std::lround(cost))));
  if (ItemNode* node = nodeUnlock.get()) node->setPositive(affordable_);
  if (engine::Transform* parent = modelContainer.get()) {
    const std::string path = ResourceLoader::joinPath(BuildingModeler::getModelPath(buildingType, Texts::slotModelKind));
    // A model that fails to load leaves the container empty; the rest of the offer still works.
    if (const engine::Asset<engine::Template> model = engine::Resources::load<engine::Template>(path))
      engine::instantiate(model, parent);
  }
}

void PopupCheckBuyBuilding::onClickConfirm() {
  // beginAction() turns down further taps in the same opening, so the unlock callback cannot run
  // twice.
  if (!beginAction()) return;
  engine::trace::emit(Texts::traceSlotConfirm, {{"type", engine::enumName(buildingType_)}, {"logs", static_cast<double>(cost_)}});
  Close();
  // Runs after Close(), so the unlock starts with the popup already told to close. An empty
  // callback is skipped, since calling an empty std::function throws.
  if (onConfirm_) onConfirm_();
}

void PopupCheckBuyBuilding::buildTemplate(PopupCheckBuyBuilding& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::slotTitle, {900, 700});
  engine::RectTransform& model = ui::fill(panel, "ModelContainer");
  popup.modelContainer = engine::Ref<engine::Transform>(model);
  engine::Text& logs = Widgets::darkLabel(panel, "RequiredLog", "", {}, 48, {820, 80});
  engine::rectOf(logs.object())->setAnchoredPosition({0, -100});
  popup.textRequiredLog = engine::Ref<engine::Text>(logs);
  // The affordable look is the confirm button; the short look a notice in its place.
  engine::Button& confirm = Widgets::button(panel, Texts::slotConfirmName, Texts::slotConfirmLabel, {0, -240}, {340, 130}, Palette::buttonGo);
  confirm.onClick().add(engine::Ref<PopupCheckBuyBuilding>(popup), &PopupCheckBuyBuilding::onClickConfirm);
  engine::Text& shortLook = Widgets::label(panel, "Short", Texts::slotShortLabel, {}, 44, {600, 130}, Palette::defeat);
  engine::rectOf(shortLook.object())->setAnchoredPosition({0, -240});
  // The confirm button and the short label share the position {0, -240}, so both would overlap if
  // shown together; this node switches between them when setData calls setPositive.
  ItemNode& node = panel.object().addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(confirm.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(shortLook.object());
  popup.nodeUnlock = engine::Ref<ItemNode>(node);
}

}  // namespace game
