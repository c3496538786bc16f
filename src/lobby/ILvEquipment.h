#pragma once
// One pet of the pet equipment list: a tap selects it in the list's popup; one item at a time
// shows the selection marker.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class PetAsset;

class ILvEquipment : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> markerSelecting;
  /// Read by the popup; nothing sets it.
  const PetAsset* petAsset = nullptr;

  /// The selected item, empty when none is or it was destroyed.
  static ILvEquipment* selectedItem();
  void onClick();
  void setSelecting();
  void setEquipment(const PetAsset* asset);
  const PetAsset* equipmentAsset() const { return equipmentAsset_; }

 private:
  const PetAsset* equipmentAsset_ = nullptr;
};

}  // namespace game
