/*
 * Pays battle gold at a steady rate from a mine that has been built. setData works out the rate
 * once, actionOnComsuming opens the flow by setting Built, and onEverySecond pays while that state
 * holds. The ledger's list of mines is kept alongside and does not decide the payment.
 */
#include "battle/units/BuildingGoldMine.h"

#include <utility>

#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/units/Texts.h"
#include "core/BattleEvents.h"
#include "engine/core/Trace.h"
#include "ui/ItemNode.h"

namespace game {

void BuildingGoldMine::setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) {
  MapBuilding::setData(std::move(buildingAsset), isLock);
  const PlayerMain* player = getPlayer();
  // An expected gold of 1,000,000 pays 500 a second; 1,000 would give 0.5 and is raised to 1.
  // Without a player the amount starts at zero and also becomes 1.
  goldPerSecond_ = player ? player->expectedGoldForStage * goldShare : BigNumber();
  if (goldPerSecond_ < BigNumber(1)) goldPerSecond_ = BigNumber(1);
}

void BuildingGoldMine::onEverySecond() {
  MapBuilding::onEverySecond();
  if (buildingState != BuildingState::Built) return;
  PlayerMain* player = getPlayer();
  if (!player) return;
  // The ledger and the floating number take the same stored amount, so what is shown matches what
  // is passed on.
  player->updateGold(goldPerSecond_, true);
  ShowingFloatTextEvent::trigger(FloatTextType::Gold, centerPoint()->position(), goldPerSecond_.toString());
  if (engine::trace::enabled()) engine::trace::emit(Texts::traceMinePay, {{"amount", goldPerSecond_.toValueFloat()}});
}

// A standing mine does not complete again: a cost refresh that leaves the ratio at 1 would
// otherwise load another model every second.
void BuildingGoldMine::actionOnComsuming() {
  if (!isComplete() || buildingState == BuildingState::Built) return;
  setBuildingState(BuildingState::Built);
  updateNodeBuildConsuming(BuildingState::Built);
  loadModel();
  if (PlayerMain* player = getPlayer()) player->addBuildingGoldMineBuilt(*this);
}

void BuildingGoldMine::destroy() {
  MapBuilding::destroy();
  updateNodeBuildConsuming(BuildingState::Comsuming);
  if (PlayerMain* player = getPlayer()) player->removeBuildingGoldMineBuilt(*this);
}

// The node follows the argument and not buildingState, so callers must pass the state they want
// shown.
void BuildingGoldMine::updateNodeBuildConsuming(BuildingState state) {
  if (ItemNode* node = nodeBuildComsuming.get()) node->setPositive(state == BuildingState::Built);
}

void BuildingGoldMine::recoveryFullHp() {
  if (buildingType != BuildingType::All) return;
  if (LifeBigNumber* l = life()) l->healHpPercent(1);
}

}  // namespace game
