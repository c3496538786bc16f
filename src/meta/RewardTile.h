#pragma once
// The reward tile of a row: made anew from its kind's template under the row's container, the
// row's former tile destroyed.
#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ItemResource;

/// Destroys current's tile, makes the tile of item's kind under parent (none without a parent or a
/// template) filled with the item, and stores it in current.
void replaceRewardTile(engine::Ref<ItemResource>& current, engine::Transform* parent, const PackageItem& item);

}  // namespace game
