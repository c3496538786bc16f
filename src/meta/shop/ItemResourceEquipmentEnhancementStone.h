#pragma once
// ItemResourceEquipmentEnhancementStone: the reward cell of an equipment enhancement stone
// (itemId: a HeroProfession value): the lobby's stone sprite of that profession. A profession the
// lobby has no sprite for keeps the template's icon, with one log line.
#include "engine/core/Ref.h"
#include "ui/ItemResource.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ItemResourceEquipmentEnhancementStone : public ItemResource {
 public:
  engine::Ref<engine::Image> icon;

  void setData(const PackageItem& packageItem) override;
};

}  // namespace game
