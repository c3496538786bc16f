#pragma once
// BuildingWall: the ring of walls around the home, one per battle.
#include "engine/core/Object.h"

namespace game {

class BuildingWall : public engine::Behaviour {
 public:
  /// The wall ring of the running battle; null until one has woken.
  static BuildingWall* instance();
  /// Heals every wall segment to full.
  virtual void recoveryFullHp() {}

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
