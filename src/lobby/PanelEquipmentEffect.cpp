/*
 * Copies one pet's details into those views that are wired.
 */
#include "lobby/PanelEquipmentEffect.h"

#include "data/HeroEquipmentData.h"
#include "data/config/PetAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PanelEquipmentEffect::setData(const PetAsset* equipmentAsset) {
  // A null pet leaves the previous name, effect and icon showing; it does not clear them.
  if (!equipmentAsset) return;
  if (engine::Text* t = textName.get()) t->setText(equipmentAsset->displayName);
  if (engine::Text* t = textEffect.get()) t->setText(HeroEquipmentData::getEquipmentEffect(equipmentAsset));
  if (engine::Image* i = icon.get()) i->setSprite(equipmentAsset->icon.load());
}

}  // namespace game
