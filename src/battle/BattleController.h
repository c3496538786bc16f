#pragma once
// BattleController: the controller of the battle scene. The controller of the running battle is
// BattleController::instance, set when it wakes and empty once it is gone.
#include "engine/core/Object.h"

namespace game {

class BattleController : public engine::Behaviour {
 public:
  /// The controller of the running battle; null outside a battle.
  static BattleController* instance();

  /// The stage being played (its 1-based stage id); the saved best wave is keyed by it.
  int stageId = 0;

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
