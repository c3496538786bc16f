/*
 * Handles one pet entry of a list: a tap is handed to the popup's current instance, if there is
 * one, and setSelecting moves the marker by way of a single selection slot shared by all entries.
 */
#include "lobby/ILvEquipment.h"

#include "data/config/PetAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/ui/Image.h"
#include "lobby/PopupListEquipment.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<ILvEquipment>> selectedSlot{"ILvEquipment.selectedItem"};
}

ILvEquipment* ILvEquipment::selectedItem() { return selectedSlot.has() ? selectedSlot.get().get() : nullptr; }

void ILvEquipment::onClick() {
  if (PopupListEquipment* popup = PopupListEquipment::instance()) popup->onSelectItem(*this);
}

void ILvEquipment::setSelecting() {
  // The old marker goes off before the new one goes on, so selecting the already selected item
  // leaves its marker showing.
  if (ILvEquipment* previous = selectedItem())
    if (engine::SceneObject* marker = previous->markerSelecting.get()) marker->setActive(false);
  if (engine::SceneObject* marker = markerSelecting.get()) marker->setActive(true);
  selectedSlot.get() = engine::Ref<ILvEquipment>(*this);
}

void ILvEquipment::setEquipment(const PetAsset* asset) {
  equipmentAsset_ = asset;
  if (engine::Image* i = icon.get()) i->setSprite(asset ? asset->icon.load() : nullptr);
  if (engine::SceneObject* marker = markerSelecting.get()) marker->setActive(false);
}

}  // namespace game
