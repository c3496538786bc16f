/*
 * Shows a value by resizing the fill sprite along x, leaving its height alone and skipping a
 * sprite that is not set.
 */
#include "ui/ProgressBarNonCanvasSliced.h"

#include <algorithm>

#include "engine/world/SpriteRenderer.h"

namespace game {

namespace {
void setWidthOf(engine::SpriteRenderer& r, float w) { r.setSize({w, r.size().y}); }
}  // namespace

void ProgressBarNonCanvasSliced::setValue(float value) {
  if (value == 0.f) object().setActive(false);
  value_ = std::clamp(value, 0.f, 1.f);
  // With width 2 and padding 0.1, a value of 0.5 gives 1 - 0.2 = 0.8, while 0.05 gives 0.1 - 0.2 =
  // -0.1, which is raised to 0.001.
  if (fill) setWidthOf(*fill, std::max(value_ * width - 2 * fillWidthPadding, minimumFillWidth));
}

void ProgressBarNonCanvasSliced::setWidth(float newWidth) {
  width = newWidth;
  if (background) setWidthOf(*background, width);
  if (fill) setWidthOf(*fill, width - 2 * fillWidthPadding);
}

void ProgressBarNonCanvasSliced::setFillColor(engine::Color color) {
  if (fill) fill->setColor(color);
}

float ProgressBarNonCanvasSliced::fillSizeX() const { return fill ? fill->size().x : 0.f; }

}  // namespace game
