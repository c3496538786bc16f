#include "battle/units/VisualEffectSimulator.h"

#include "battle/BattleController.h"
#include "engine/core/Ref.h"

namespace game {

void VisualEffectSimulator::play() {
  stopRoutine(playing_);
  playing_ = startRoutine(playOnBattleClock());
}

void VisualEffectSimulator::simulate(float /*time*/) {}

// The clock wait of 0 s lets the routine go on in the first frame the battle clock moves (never
// while paused), steps the clock first so deltaTime is this frame's whatever order routines resume
// in, and holds the controller weakly: without a battle the effect stays at time 0.
engine::Routine VisualEffectSimulator::playOnBattleClock() {
  float time = 0;
  simulate(time);
  engine::Ref<BattleController> controller;
  if (BattleController* c = BattleController::instance()) controller = engine::Ref<BattleController>(*c);
  for (;;) {
    BattleController::ClockWait clockMoved(controller, 0);
    co_await clockMoved;
    time += controller->deltaTime;
    simulate(time);
  }
}

}  // namespace game
