/*
 * Creates the battle core's objects and links the wave bar to the controller: the bar is built on
 * the given screen and its countdown is then shared with the controller, so both must exist before
 * the assignment.
 */
#include "battle/BattleSceneCore.h"

#include "battle/BattleController.h"
#include "battle/MetaSpawningZombieHand.h"
#include "battle/MetaWaveProgress.h"
#include "battle/PlayerMain.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "engine/core/Object.h"

namespace game {

BattleCoreObjects addBattleCoreObjects(engine::Transform& battleScreen) {
  PlayerMain& player = engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
  // The queue is fetched from its own instance(), not created here like the others.
  MetaPopupQueueIngame& queue = *MetaPopupQueueIngame::instance();
  BattleController& controller = engine::SceneObject::create("BattleController")->addComponent<BattleController>();
  MetaWaveProgress& waveBar = MetaWaveProgress::build(battleScreen);
  controller.countdown = waveBar.countdown;
  MetaSpawningZombieHand& hands =
      engine::SceneObject::create("MetaSpawningZombieHand")->addComponent<MetaSpawningZombieHand>();
  return {controller, player, waveBar, hands, queue};
}

}  // namespace game
