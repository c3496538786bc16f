/*
 * Fills the base cell, then looks the hero up by id to replace the icon with its preview.
 */
#include "meta/shop/ItemResourceHeroFragment.h"

#include "data/config/AssetRef.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/ui/Image.h"

namespace game {

void ItemResourceHeroFragment::setData(const PackageItem& packageItem) {
  // Comes before the lookups, so a missing catalogue or hero still leaves the base's content.
  ItemResource::setData(packageItem);
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (!assets) return;
  const std::int32_t id = packageItem.itemId;
  AssetRef<HeroAsset> hero = findFirst(assets->listHero, [id](const HeroAsset& h) { return h.id() == id; });
  if (!hero) return;
  if (engine::Image* image = icon.get()) image->setSprite(hero->preview.load());
}

}  // namespace game
