#pragma once
// ItemResourceHeroSkin: the reward cell of a hero skin (itemId: a skin code). It shows what the
// base shows; the icon stays as the template has it.
#include "ui/ItemResource.h"

namespace game {

class ItemResourceHeroSkin : public ItemResource {
 public:
  void setData(const PackageItem& packageItem) override { ItemResource::setData(packageItem); }
};

}  // namespace game
