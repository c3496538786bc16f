/*
 * Hands the hero asset to the equipment rows once, then only asks them to redraw when hero data
 * changes.
 */
#include "lobby/PanelEquipment.h"

#include "core/EventListenerExtensions.h"
#include "lobby/ILvHeroEquipment.h"

namespace game {

void PanelEquipment::init(const HeroAsset* heroAsset) {
  for (auto& row : listILvEquipment)
    if (ILvHeroEquipment* r = row.get()) r->setData(heroAsset);
}

void PanelEquipment::onEvent(OnHeroDataChanged) {
  for (auto& row : listILvEquipment)
    if (ILvHeroEquipment* r = row.get()) r->updateUi();
}

// Changes made while the panel is disabled are missed, not queued.
void PanelEquipment::onEnable() { startEventListener<OnHeroDataChanged>(*this); }
void PanelEquipment::onDisable() { stopEventListener<OnHeroDataChanged>(*this); }

}  // namespace game
