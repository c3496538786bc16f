/*
 * Makes the running map reachable through instance() and arms its building slots. awake registers
 * the map and onDestroy clears it; loadStage sets the stage and tree hit points, then initBuilding
 * combines saved locks, owned types and building assets for each slot.
 */
#include "battle/units/StageMap.h"

#include <algorithm>

#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "battle/units/BaseBuilding.h"
#include "battle/units/MapTree.h"
#include "data/BuildingProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/PersistenceAsset.h"

namespace game {

namespace {

CurrentInstance<StageMap> current("StageMap.instance");

/// The registry's own reference to a building asset it holds.
AssetRef<BuildingAsset> sharedAsset(const BuildingAsset* asset) {
  // The match is by address: an equal asset at another address gives null.
  if (!asset) return nullptr;
  for (const AssetRef<BuildingAsset>& a : PersistenceAsset::instance()->listBuildingAsset)
    if (a.get() == asset) return a;
  return nullptr;
}

}  // namespace

StageMap* StageMap::instance() { return current.get(); }

void StageMap::awake() { current.set(*this); }

void StageMap::onDestroy() { current.clear(this); }

void StageMap::loadStage(const StageAsset& stageAsset) {
  stageAsset_ = &stageAsset;
  // The hit points follow the session's stage id, not stageAsset, so the session must already be
  // on this stage.
  treeHp_ = BattleSession::getTreeHpForStage(BattleSession::stageId());
  initBuilding();
}

void StageMap::initBuilding() {
  std::vector<BuildingType> types;
  types.reserve(listBuilding.size());
  // An empty reference still takes a place, as None, so positions in types stay equal to slot
  // indices.
  for (const engine::Ref<BaseBuilding>& b : listBuilding) types.push_back(b ? b->buildingType : BuildingType::None);
  StageProgressData::initDefaultBuildingLocks(types);
  const std::vector<BuildingType>& owned = BuildingProgressData::unlockedBuildingTypes();
  for (std::size_t i = 0; i < listBuilding.size(); ++i) {
    BaseBuilding* building = listBuilding[i].get();
    if (!building) continue;
    const BuildingType type = building->buildingType;
    const bool locked = StageProgressData::isLockedBuildingItem(type, static_cast<int>(i));
    const bool visible = type == BuildingType::GoldMine || std::find(owned.begin(), owned.end(), type) != owned.end();
    building->object().setActive(visible);
    building->setData(sharedAsset(BuildingProgressData::getBuildingAsset(type)), locked);
  }
}

int StageMap::slotIndexOf(const BaseBuilding& building) const {
  for (std::size_t i = 0; i < listBuilding.size(); ++i)
    if (listBuilding[i].get() == &building) return static_cast<int>(i);
  return -1;
}

void StageMap::removeTree(const MapTree& tree) {
  auto it = std::find_if(listMapTree.begin(), listMapTree.end(), [&](const engine::Ref<MapTree>& t) { return t.get() == &tree; });
  // Erasing shifts the later trees and invalidates iterators, so a loop over listMapTree must not
  // call this directly.
  if (it != listMapTree.end()) listMapTree.erase(it);
}

}  // namespace game
