#pragma once
// Makes another object follow this one's visibility without being its child.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class SyncActiveState : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
