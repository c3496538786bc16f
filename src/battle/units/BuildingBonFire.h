#pragma once
// BuildingBonFire: the bonfire of the running battle; the hero spawns at it and the pets around it.
#include "battle/units/MapBuilding.h"

namespace game {

class BuildingBonFire : public MapBuilding {
 public:
  /// The bonfire of the running battle; null until one has woken.
  static BuildingBonFire* instance();

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
