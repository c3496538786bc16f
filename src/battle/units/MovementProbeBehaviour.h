#pragma once
// MovementProbeBehaviour: a trigger probe kept ahead of its unit along the unit's direction of
// travel; only the hero has one. Its collider is a child object (colliderMovProbe) whose contacts
// reach this object through a TriggerBody2D, and from here the listener's two callbacks.
#include "battle/units/ColliderTrigger2DListener.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Combatant;

class MovementProbeBehaviour : public ColliderTrigger2DListener {
 public:
  static constexpr float DEFAULT_PROBE_RANGE = 0.5f;

  /// The probe's collider object.
  engine::Ref<engine::Transform> colliderMovProbe;
  /// The unit the probe belongs to.
  engine::Ref<Combatant> character;
  /// How far ahead of the unit the collider stands.
  float range = DEFAULT_PROBE_RANGE;

  /// Puts the probe at the unit's position and, for a direction that is not zero, the collider
  /// range ahead along it; with a zero direction the collider keeps its offset.
  virtual void updateMovProbe(engine::Vector2 movDirectionNormalized);
  /// The probe object and its collider take the layer.
  void setLayer(int layer);
};

}  // namespace game
