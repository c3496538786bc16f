/*
 * Applies the width scale to all three axes: at 0.5, a scale of (2, 2, 1) becomes (1, 1, 0.5) if
 * relative, otherwise (0.5, 0.5, 0.5).
 */
#include "core/WidthScaleBinder.h"

#include "ui/UiWidthScaler.h"

namespace game {

void WidthScaleBinder::start() {
  const float all = UiWidthScaler::WidthScaleAll();
  if (isRelative)
    transform().setLocalScale(transform().localScale() * all);
  else
    transform().setLocalScale(engine::Vector3(1, 1, 1) * all);
}

}  // namespace game
