#pragma once
// BuildingWall: the ring of walls around the home, one per battle.
#include "battle/units/MapBuilding.h"

namespace game {

class BuildingWall : public MapBuilding {
 public:
  /// The wall ring of the running battle; null until one has woken.
  static BuildingWall* instance();

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
