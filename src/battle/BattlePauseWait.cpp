/*
 * Reads the pause state afresh on each call, taking an empty controller reference as unpaused.
 */
#include "battle/BattlePauseWait.h"

#include "battle/BattleController.h"

namespace game {

bool BattlePauseWait::keepWaiting() {
  const BattleController* controller = controller_.get();
  return controller && controller->isPaused();
}

}  // namespace game
