#pragma once
// VisualEffectSimulator: plays an effect by hand on the battle clock, so it stands still while the
// battle is paused and runs faster at a higher game speed. play starts a routine on the component
// that shows the effect at time 0, then, in every frame the battle clock moves, adds the clock's
// step and shows the effect at the new time. The routine ends with the component's object; a new
// play replaces it (the later play is the one shown either way).
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class VisualEffectSimulator : public engine::Behaviour {
 public:
  virtual void play();
  /// Shows the effect as it looks time seconds after its start; nothing in the base.
  virtual void simulate(float time);

 private:
  engine::Routine playOnBattleClock();
  engine::RoutineHandle playing_;
};

}  // namespace game
