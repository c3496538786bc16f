#include "meta/PopupSelectHero.h"

#include "data/config/PersistenceAsset.h"
#include "lobby/ILvHero.h"

namespace game {

void PopupSelectHero::buildList() {
  if (!items_.empty()) return;
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (!assets) return;
  for (const auto& hero : assets->listHero) {
    engine::Ref<ILvHero> item = engine::instantiate(itemTemplate, layout.get());
    if (!item) return;  // the failed copy is logged
    item->setHero(hero.get(), [this](ILvHero& tapped) { onSelectHero(tapped); });
    items_.push_back(item);
  }
}

}  // namespace game
