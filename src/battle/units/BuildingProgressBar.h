#pragma once
// BuildingProgressBar: a building slot's construction bar, a fill scaled vertically between a
// minimum and a maximum.
#include "core/MinMax.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BuildingProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> fillTranform;
  /// The fill's vertical scale when empty and when full.
  MinMax fill;

  /// The fill's vertical scale = minimum + clamp(value, 0, 1) x diffRange.
  void setValue(float value);
  float diffRange() const { return fill.max - fill.min; }
};

}  // namespace game
