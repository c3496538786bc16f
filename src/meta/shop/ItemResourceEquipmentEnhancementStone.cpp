/*
 * Fills the base cell, then swaps in the stone sprite the lobby holder maps to the item's
 * profession, if there is one.
 */
#include "meta/shop/ItemResourceEquipmentEnhancementStone.h"

#include <memory>
#include <string>

#include "data/config/HeroProfession.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyResourceHolder.h"

namespace game {

void ItemResourceEquipmentEnhancementStone::setData(const PackageItem& packageItem) {
  ItemResource::setData(packageItem);
  // The cast does not check the range; an id that matches no profession simply finds no map entry
  // below.
  const auto profession = static_cast<HeroProfession>(packageItem.itemId);
  std::shared_ptr<const engine::Sprite> sprite;
  if (LobbyResourceHolder* holder = LobbyResourceHolder::instance()) {
    auto found = holder->mapProfessionIconEquipmentStone.find(profession);
    if (found != holder->mapProfessionIconEquipmentStone.end()) sprite = found->second;
  }
  // Covers three cases alike: no lobby holder, no entry for the profession, and an entry whose
  // sprite is null.
  if (!sprite) {
    engine::log::warning("ItemResourceEquipmentEnhancementStone: no stone sprite for profession " +
                         std::to_string(packageItem.itemId) + "; the cell keeps its icon");
    return;
  }
  if (engine::Image* image = icon.get()) image->setSprite(std::move(sprite));
}

}  // namespace game
