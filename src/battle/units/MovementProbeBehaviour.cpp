/*
 * Each update snaps the probe onto its unit and then sets the collider's own position, in that
 * order because moving the probe carries its child collider along.
 */
#include "battle/units/MovementProbeBehaviour.h"

#include "battle/Combatant.h"

namespace game {

void MovementProbeBehaviour::updateMovProbe(engine::Vector2 movDirectionNormalized) {
  Combatant* unit = character.get();
  if (!unit) return;
  const engine::Vector3 at = unit->object().transform().position();
  transform().setPosition(at);
  engine::Transform* collider = colliderMovProbe.get();
  if (!collider || movDirectionNormalized.sqrMagnitude() < 1e-10f) return;
  // With the unit at (2, 3), direction (1, 0) and range 0.5, the collider lands at (2.5, 3). The
  // direction must have length 1 for range to be the true distance.
  collider->setPosition({at.x + movDirectionNormalized.x * range, at.y + movDirectionNormalized.y * range, at.z});
}

void MovementProbeBehaviour::setLayer(int layer) {
  object().setLayer(layer);
  if (engine::Transform* collider = colliderMovProbe.get()) collider->object().setLayer(layer);
}

}  // namespace game
