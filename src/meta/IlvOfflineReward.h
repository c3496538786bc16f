#pragma once
// IlvOfflineReward: one row of the patrol reward: the tile of one reward kind and its amount.
#include <cstdint>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ItemResource;

class IlvOfflineReward : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> iconContainer;
  PackageItem packageItem;
  engine::Ref<ItemResource> itemResource;

  /// Keeps the item and makes a new tile of its kind (the old one is destroyed).
  void setData(const PackageItem& item);
  /// The amount into the item and the tile.
  void updateUi(std::int32_t amount);
  void ressetAmount() { updateUi(0); }
};

}  // namespace game
