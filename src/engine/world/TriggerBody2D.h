#pragma once
// Collects trigger callbacks of the colliders below it.
#include "engine/core/Object.h"

namespace engine {

/// Marks an object whose descendants' colliders report to it as well.
class TriggerBody2D : public Behaviour {
 public:
  TriggerBody2D() = default;

 protected:
  void engineAwake() override;
  void engineDestroy() override;
};

}  // namespace engine
