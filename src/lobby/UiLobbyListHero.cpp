/*
 * Makes one item per entry of the hero registry and keeps them in registry order.
 */
#include "lobby/UiLobbyListHero.h"

#include "data/config/PersistenceAsset.h"
#include "lobby/ILvLobbyHero.h"

namespace game {

void UiLobbyListHero::buildList() {
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (!assets) return;
  for (const auto& hero : assets->listHero) {
    engine::Ref<ILvLobbyHero> item = engine::instantiate(itemTemplate, layout.get());
    // One failed copy ends the whole build; the items made before it stay.
    if (!item) return;  // the failed copy is logged
    item->setData(hero.get());
    items_.push_back(item);
  }
}

}  // namespace game
