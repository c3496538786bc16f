#pragma once
// The effect panel of the pet equipment list: name, effect text and icon of one pet.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class PetAsset;

class PanelEquipmentEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textEffect;
  /// Not written.
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;

  void setData(const PetAsset* equipmentAsset);
};

}  // namespace game
