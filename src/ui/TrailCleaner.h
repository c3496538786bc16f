#pragma once
// Clears its object's trail when the object is hidden, so the trail starts afresh from wherever
// the object shows again (pooled projectiles and effects).
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class TrailCleaner : public engine::Behaviour {
 public:
  engine::Ref<engine::TrailRenderer> trailRenderer;

 protected:
  void awake() override;
  void onDisable() override;
};

}  // namespace game
