#pragma once
// MetaStaminaRecover: turns elapsed time into stamina, 5 for each half-hour step of the scheduler's
// Stamina row, never above the counter's limit of 30. It stands on the kept object of the ticket
// recoverers, so the focus notice of frame 1 and every later focus or resume notice reach it on
// every screen; nothing else starts it. Each notice claims every banked step (those past the limit
// are consumed all the same) and restarts a loop that looks once a second and, while stamina is
// below 30, waits out each next step and claims it. Bought stamina above 30 stays and pauses it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class MetaStaminaRecover : public engine::Behaviour {
 public:
  static constexpr int staminaPerStep = 5;

  /// Claims what is banked (when not full) and restarts the loop.
  void restartRecovery();
  void applyAvailableSteps();
  /// Consumes n steps of the row and raises stamina by 5 per step, held to 30 (saved, published,
  /// counters redrawn). Nothing for n <= 0.
  void applySteps(int n);

  /// Adds the recoverer to the kept object of the ticket recoverers (once).
  static void attachTo(engine::SceneObject& holder);

 protected:
  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine checkToRecoverEnergy();
  engine::Routine coroutineRecoverTilFull();
};

}  // namespace game
