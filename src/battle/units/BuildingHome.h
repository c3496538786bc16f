#pragma once
// BuildingHome: the home of the running battle; the battle is lost with it.
#include "data/config/AssetRef.h"
#include "engine/core/Object.h"

namespace game {

class BuildingAsset;

class BuildingHome : public engine::Behaviour {
 public:
  /// The home of the running battle; null until one has woken.
  static BuildingHome* instance();
  /// The missing share of the home's maximum hit points (0 at full health, 1 at none).
  virtual float getLostHpPercent() const { return 0; }
  /// Heals the home to full.
  virtual void recoveryFullHp() {}
  /// The home's building asset (its picture in the resurrection offer).
  AssetRef<BuildingAsset> buildingAsset;
  /// The home falls: hidden, and the controller offers the resurrection.
  virtual void destroy();
  /// The accepted offer: the resurrection countdown, then the home back at full hp.
  virtual void resurrectionHome();

 protected:
  /// Shown again and healed to full.
  virtual void restoreAfterResurrection();
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
