#pragma once
// Combatant: the base of every battle unit (hero, pets, bots, enemies). Only its identity is here
// so far; the unit modules build on it.
#include "engine/core/Object.h"

namespace game {

class Combatant : public engine::Behaviour {
 public:
  ~Combatant() override = default;
};

}  // namespace game
