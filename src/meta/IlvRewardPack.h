#pragma once
// IlvRewardPack: one item of the daily reward pack: the tile of its kind and amount.
#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class ItemResource;

class IlvRewardPack : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<ItemResource> itemResource;

  /// Makes a new tile of the item's kind under container (the old one is destroyed) and fills it.
  void setData(const PackageItem& item);
};

}  // namespace game
