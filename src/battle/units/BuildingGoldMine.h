#pragma once
// BuildingGoldMine: a slot that, once built, pays a fixed amount of battle gold into the main
// player's ledger every battle second and shows it as a floating gold number at its centre. The
// amount is fixed when the battle sets the mine up, from the stage's expected gold. A fallen mine
// keeps its Built state, so it goes on paying, and cannot be built again.
#include "battle/units/MapBuilding.h"
#include "core/BigNumber.h"

namespace game {

class ItemNode;

class BuildingGoldMine : public MapBuilding {
 public:
  /// The share of the stage's expected gold paid each battle second.
  static constexpr float goldShare = 0.0005f;

  /// Positive while Built.
  engine::Ref<ItemNode> nodeBuildComsuming;

  /// The slot's set-up, then the pay: expected gold x 0.0005, at least 1.
  void setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) override;
  /// The slot's step, then, while Built, the pay and its floating number.
  void onEverySecond() override;
  /// At exactly poured / cost = 1 (and not yet Built): Built, the model, listed in the ledger.
  void actionOnComsuming() override;
  /// The slot's fall, then off the ledger's list; the state stays.
  void destroy() override;
  /// Heals to full, only for a mine whose own type is All.
  void recoveryFullHp() override;
  void updateNodeBuildConsuming(BuildingState state);

  const BigNumber& goldPerSecond() const { return goldPerSecond_; }

 private:
  BigNumber goldPerSecond_;
};

}  // namespace game
