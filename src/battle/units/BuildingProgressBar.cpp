/*
 * Turns a progress fraction into the fill's vertical scale; with a range of 0.2 to 1, half gives
 * 0.6.
 */
#include "battle/units/BuildingProgressBar.h"

#include <algorithm>

namespace game {

void BuildingProgressBar::setValue(float value) {
  engine::Transform* fillTransform = fillTranform.get();
  if (!fillTransform) return;
  engine::Vector3 scale = fillTransform->localScale();
  scale.y = fill.min + std::clamp(value, 0.f, 1.f) * diffRange();
  fillTransform->setLocalScale(scale);
}

}  // namespace game
