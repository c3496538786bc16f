#include "battle/BattleSceneCore.h"

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "engine/core/Object.h"

namespace game {

BattleCoreObjects addBattleCoreObjects() {
  PlayerMain& player = engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
  MetaPopupQueueIngame& queue = *MetaPopupQueueIngame::instance();
  BattleController& controller = engine::SceneObject::create("BattleController")->addComponent<BattleController>();
  return {controller, player, queue};
}

}  // namespace game
