#include "battle/units/BotAttackEnemy.h"

#include <algorithm>

#include "battle/BattleController.h"

namespace game {

void BotAttackEnemy::die() {
  Combatant::die();
  BattleController* controller = BattleController::instance();
  if (!controller) return;
  std::erase_if(controller->listBotAttackEnemy, [this](const engine::Ref<BotAttackEnemy>& b) { return b.get() == this; });
}

}  // namespace game
