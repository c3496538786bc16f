/*
 * Keeps a static reference to the list popup and passes the chosen item's petAsset to the effect
 * panel. awake stores the reference that instance returns, and start then selects the first item
 * through the same onSelectItem as a later choice.
 */
#include "lobby/PopupListEquipment.h"

#include "engine/core/StaticRegistry.h"
#include "lobby/ILvEquipment.h"
#include "lobby/PanelEquipmentEffect.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<PopupListEquipment>> popupSlot{"PopupListEquipment"};
}

// Null as long as no awake has filled the slot.
PopupListEquipment* PopupListEquipment::instance() { return popupSlot.has() ? popupSlot.get().get() : nullptr; }

void PopupListEquipment::awake() {
  Popup::awake();
  // A popup that awakes later replaces the earlier one here.
  popupSlot.get() = engine::Ref<PopupListEquipment>(*this);
}

void PopupListEquipment::selectFirst() {
  if (!items.empty())
    if (ILvEquipment* first = items.front().get()) onSelectItem(*first);
  if (ItemNode* node = nodePanelEffect_NoEquipment.get()) node->setPositive(!items.empty());
}

void PopupListEquipment::onSelectItem(ILvEquipment& item) {
  if (PanelEquipmentEffect* panel = panelEquipmentEffect.get()) panel->setData(item.petAsset);
  item.setSelecting();
}

}  // namespace game
