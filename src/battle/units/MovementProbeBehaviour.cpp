#include "battle/units/MovementProbeBehaviour.h"

#include "battle/Combatant.h"

namespace game {

void MovementProbeBehaviour::updateMovProbe(engine::Vector2 direction) {
  Combatant* unit = owner.get();
  if (!unit) return;
  const engine::Vector3 at = unit->object().transform().position();
  object().transform().setPosition({at.x + direction.x * range, at.y + direction.y * range, at.z});
}

void MovementProbeBehaviour::onTriggerEnter2D(engine::Collider2D& other) {
  if (Combatant* unit = owner.get()) unit->onTriggerEnterHook(other);
}

void MovementProbeBehaviour::onTriggerExit2D(engine::Collider2D& other) {
  if (Combatant* unit = owner.get()) unit->onTriggerExitHook(other);
}

}  // namespace game
