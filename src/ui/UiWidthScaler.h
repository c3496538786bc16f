#pragma once
// Scale ratios of the real screen against the 1080 x 1920 design, and a component that applies
// them once when it starts, then switches itself off.
#include "engine/core/Object.h"

namespace game {

class UiWidthScaler : public engine::Behaviour {
 public:
  bool keepActualSizeX = true;
  bool keepActualSizeY = true;

  static float WidthScale();
  static float HeightScale();
  static float WidthScaleAll();
  static float CanvasSizeDeltaX();
  static float CanvasSizeDeltaY();

 protected:
  void start() override;
};

}  // namespace game
