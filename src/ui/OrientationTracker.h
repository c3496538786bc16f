#pragma once
// Notices when the device is turned: every 0.5 s (scaled) it reads the physical orientation and,
// on a change, applies it to the screen model and raises ScreenOrientationChangedEvent.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/Device.h"

namespace game {

class OrientationTracker : public engine::Behaviour {
 public:
  bool debugEditorOrientation = false;
  ScreenOrientation simulateOrientation = ScreenOrientation::Portrait;
  bool onlyTriggerEvent = false;
  ScreenOrientation currentOrientation() const { return currentOrientation_; }

  engine::Routine trackOrientation();
  ScreenOrientation readOrientation() const;
  void applyOrientation();

 protected:
  void start() override;

 private:
  ScreenOrientation currentOrientation_ = ScreenOrientation::Portrait;
};

}  // namespace game
