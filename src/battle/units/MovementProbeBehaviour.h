#pragma once
// MovementProbeBehaviour: a trigger probe kept ahead of its unit along the unit's direction; only
// the hero has one. What it touches reaches the unit's trigger hooks.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MovementProbeBehaviour : public engine::Behaviour {
 public:
  /// Places the probe ahead of its unit along direction.
  virtual void updateMovProbe(engine::Vector2 /*direction*/) {}
};

}  // namespace game
