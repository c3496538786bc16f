#pragma once
// StageMap: the battle's map, made from the stage's map template at battle start. It holds the
// standing trees, the building slots in slot order (a building's index is its slot index, the key
// of its saved lock and unlock price), the stage asset and the trees' hit points.
//
// loadStage runs once per battle: the trees' hit points for the stage, then the slots armed from
// the saved locks and prices (written once per installation) and the owned building types.
#include <vector>

#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BaseBuilding;
class MapTree;
class Pet;
class StageAsset;

class StageMap : public engine::Behaviour {
 public:
  /// The map of the running battle (the last one made); null when none.
  static StageMap* instance();

  /// The trees still standing, filled by the map template and shrinking as trees fall.
  std::vector<engine::Ref<MapTree>> listMapTree;
  /// The building slots, in slot order.
  std::vector<engine::Ref<BaseBuilding>> listBuilding;
  /// Nothing in the battle sets it.
  engine::Ref<Pet> pet;

  /// Keeps the stage, sets the trees' hit points for the running stage and arms the slots.
  virtual void loadStage(const StageAsset& stageAsset);
  /// Each slot's visibility (an owned type, or a gold mine) and its data with its saved lock.
  void initBuilding();

  const StageAsset* stageAsset() const { return stageAsset_; }
  const BigNumber& treeHp() const { return treeHp_; }
  /// The index of building in listBuilding; -1 when it is not listed.
  int slotIndexOf(const BaseBuilding& building) const;
  /// Forgets a fallen tree.
  void removeTree(const MapTree& tree);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  const StageAsset* stageAsset_ = nullptr;
  BigNumber treeHp_;
};

}  // namespace game
