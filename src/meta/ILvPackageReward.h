#pragma once
// ILvPackageReward: one row of the reward list, and the single-reward row other screens use (the
// daily login cells, the battle result panel). It makes the reward type's cell under iconHolder,
// fills it and plays a short pop. A second share of the reward (a doubled result) shows twice the
// amount without granting anything.
#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ItemResource;

class ILvPackageReward : public engine::Behaviour {
 public:
  /// The row's pop: from this scale back to 1 over popSeconds.
  static constexpr float popScale = 1.4f;
  static constexpr float popSeconds = 0.4f;

  /// Where the cell goes; the row itself when none.
  engine::Ref<engine::Transform> iconHolder;
  /// The cell made for the current item; none until the first setData.
  engine::Ref<ItemResource> itemResource;

  /// Shows an item: a new cell of its reward type (the old one destroyed), filled, then the pop.
  virtual void setData(const PackageItem& packageReward);
  /// Shows twice the amount as a plain number and pops again; grants nothing.
  virtual void onClaimOnceMore();

  const PackageItem& packageReward() const { return packageReward_; }
  /// The same item, under the name the result panel reads.
  const PackageItem& packageItem() const { return packageReward_; }

 private:
  void playPop();

  PackageItem packageReward_;
};

}  // namespace game
