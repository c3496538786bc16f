/*
 * Compares the screen with the design size on each axis and derives one scale that shrinks but
 * never enlarges. start() applies that scale to the object, then resizes its rectangle on the axis
 * whose keep flag asks for it.
 */
#include "ui/UiWidthScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/Device.h"

namespace game {

float UiWidthScaler::WidthScale() { return static_cast<float>(engine::Screen::width()) / Device::DESIGN_WIDTH; }
float UiWidthScaler::HeightScale() { return static_cast<float>(engine::Screen::height()) / Device::DESIGN_HEIGHT; }

float UiWidthScaler::WidthScaleAll() {
  float w = WidthScale(), h = HeightScale();
  // On a 1080 x 2400 screen the ratios are 1 and 1.25, giving 0.8; a screen as wide as the
  // design's shape or wider gives 1.
  return w < h ? w / h : 1.f;
}

float UiWidthScaler::CanvasSizeDeltaX() {
  float w = WidthScale(), h = HeightScale();
  return w <= h ? Device::DESIGN_WIDTH : w * Device::DESIGN_WIDTH / h;
}

float UiWidthScaler::CanvasSizeDeltaY() {
  float a = Device::screenAspect();
  return a != 0.f ? CanvasSizeDeltaX() / a : 0.f;
}

void UiWidthScaler::start() {
  float all = WidthScaleAll();
  transform().setLocalScale(engine::Vector3(1, 1, 1) * all);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
    engine::Vector2 size = rect->rect().size();
    float w = WidthScale(), h = HeightScale();
    // Dividing by the scale cancels it: at 0.8 a height of 1000 becomes 1250, which shows as 1000
    // again.
    if (keepActualSizeY && w < h) rect->setSizeWithCurrentAnchors(engine::Axis::Vertical, size.y / all);
    // The scale is 1 in this case, so the width really grows, by the ratio of the two axes.
    if (keepActualSizeX && h < w) rect->setSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x * w / h);
  }
  setEnabled(false);
}

}  // namespace game
