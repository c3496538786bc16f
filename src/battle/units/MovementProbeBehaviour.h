#pragma once
// MovementProbeBehaviour: a trigger probe kept ahead of its unit along the unit's direction; only
// the hero has one. What it touches reaches the unit's trigger hooks.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class Combatant;

class MovementProbeBehaviour : public engine::Behaviour {
 public:
  /// How far ahead of the unit the probe stands (placeholder until the hero's template sets it).
  float range = 0.5f;
  /// The unit the probe reports to; set by the unit that creates it.
  engine::Ref<Combatant> owner;

  /// Places the probe at the unit's position, range ahead along direction (at the unit itself
  /// for a zero direction).
  virtual void updateMovProbe(engine::Vector2 direction);

 protected:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
