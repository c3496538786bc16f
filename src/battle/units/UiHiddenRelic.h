#pragma once
// UiHiddenRelic: the stage's hidden-relic icons on the battle screen and the relics picked up in
// this battle. UiHiddenRelic::instance is the one of the running battle.
#include <set>
#include <vector>

#include "data/config/AssetRef.h"
#include "engine/core/Object.h"

namespace game {

class RelicAsset;

class UiHiddenRelic : public engine::Behaviour {
 public:
  /// The widget of the running battle; null until one has woken.
  static UiHiddenRelic* instance();

  /// The relic of each of the stage's hidden-relic icons, in icon order.
  std::vector<AssetRef<RelicAsset>> listHiddenRelic;
  /// Ids of the relics picked up in this battle.
  const std::set<int>& GetPickedRelics() const { return pickedRelics_; }
  /// A hidden relic picked up on the map.
  void pickRelic(int relicId) { pickedRelics_.insert(relicId); }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  std::set<int> pickedRelics_;
};

}  // namespace game
