#pragma once
// BuildingHome: the home of the running battle; the battle is lost with it.
#include "engine/core/Object.h"

namespace game {

class BuildingHome : public engine::Behaviour {
 public:
  /// The home of the running battle; null until one has woken.
  static BuildingHome* instance();
  /// The missing share of the home's maximum hit points (0 at full health, 1 at none).
  virtual float getLostHpPercent() const { return 0; }
  /// Heals the home to full.
  virtual void recoveryFullHp() {}

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
