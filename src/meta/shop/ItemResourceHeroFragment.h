#pragma once
// ItemResourceHeroFragment: the reward cell of hero fragments (itemId: a hero id): the hero's
// preview picture. An id the catalogue lacks keeps the template's icon.
#include "engine/core/Ref.h"
#include "ui/ItemResource.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ItemResourceHeroFragment : public ItemResource {
 public:
  engine::Ref<engine::Image> icon;

  void setData(const PackageItem& packageItem) override;
};

}  // namespace game
