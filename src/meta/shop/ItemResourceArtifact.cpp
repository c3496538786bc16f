/*
 * Fills the base cell, then looks the relic up by id to replace the icon and the description.
 */
#include "meta/shop/ItemResourceArtifact.h"

#include "data/RelicProgressData.h"
#include "data/config/AssetRef.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/ui/Image.h"
#include "ui/ItemText.h"

namespace game {

void ItemResourceArtifact::setData(const PackageItem& packageItem) {
  // Done first, so the early returns below still leave a cell filled by the base.
  ItemResource::setData(packageItem);
  PersistenceAsset* assets = PersistenceAsset::instance();
  if (!assets) return;
  const std::int32_t id = packageItem.itemId;
  AssetRef<RelicAsset> relic = findFirst(assets->listRelic, [id](const RelicAsset& r) { return r.id() == id; });
  if (!relic) return;
  if (engine::Image* image = icon.get()) image->setSprite(relic->icon.load());
  // Icon and description are guarded separately; a cell without one still gets the other.
  if (ItemText* description = groupDescription.get())
    description->setText(RelicProgressData::getStringRelicEffect(*relic, 1));
}

}  // namespace game
