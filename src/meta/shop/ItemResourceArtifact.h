#pragma once
// ItemResourceArtifact: the reward cell of a relic (itemId: a relic id): the relic's icon, and its
// effects at level 1 in the tap-to-show description. An id the catalogue lacks keeps the template.
#include "engine/core/Ref.h"
#include "ui/ItemResource.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ItemResourceArtifact : public ItemResource {
 public:
  engine::Ref<engine::Image> icon;

  void setData(const PackageItem& packageItem) override;
};

}  // namespace game
