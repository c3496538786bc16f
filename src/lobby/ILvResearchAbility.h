#pragma once
// ILvResearchAbility: the item of one research node. Its node pushes its state into it; a tap
// selects it, one item selected at a time across the screen, and shows the node's details.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class AbilityHolder;

class ILvResearchAbility : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> markerLocked;
  engine::Ref<engine::SceneObject> markerUpgradable;
  engine::Ref<engine::SceneObject> markerSelected;
  engine::Ref<AbilityHolder> holder;

  /// The item selected last; null before any tap or once it is destroyed.
  static ILvResearchAbility* selected();
  /// Keeps the node; locked while it is not learned, upgradable while it can be learned next.
  void setData(AbilityHolder& node);
  /// Moves the selection mark here, then the node shows its details.
  void onClick();
};

}  // namespace game
