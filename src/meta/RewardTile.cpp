/*
 * Swaps a row's tile for one whose template is picked by the item's reward type.
 */
#include "meta/RewardTile.h"

#include "core/ResourceLoader.h"
#include "ui/ItemResource.h"

namespace game {

void replaceRewardTile(engine::Ref<ItemResource>& current, engine::Transform* parent, const PackageItem& item) {
  if (ItemResource* old = current.get()) engine::destroy(old->object());
  // Cleared before the exits below, so current does not keep the destroyed tile.
  current = {};
  if (!parent) return;
  if (auto tpl = ResourceLoader::getTemplateItemResource(item.rewardType))
    if (engine::Ref<ItemResource> tile = engine::instantiate(tpl, parent)) {
      tile->setData(item);
      current = tile;
    }
}

}  // namespace game
