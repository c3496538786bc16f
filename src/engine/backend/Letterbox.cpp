/*
 * Scales the virtual screen by the tighter of the two window ratios, centres it, and uses the same
 * numbers to map window points back.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  Letterbox b;
  b.screenWidth = screenWidth;
  b.screenHeight = screenHeight;
  if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) {
    // Scale 0 marks a fit with no area: toScreen then returns the origin instead of dividing by
    // it, and contains is false everywhere.
    b.scale = 0;
    return b;
  }
  b.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                     static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
  b.width = static_cast<float>(screenWidth) * b.scale;
  b.height = static_cast<float>(screenHeight) * b.scale;
  b.x = (static_cast<float>(windowWidth) - b.width) / 2;
  b.y = (static_cast<float>(windowHeight) - b.height) / 2;
  return b;
}

Vector2 Letterbox::toScreen(float windowX, float windowY) const {
  if (scale <= 0) return {};
  float sx = std::clamp((windowX - x) / scale, 0.f, static_cast<float>(screenWidth));
  float syDown = std::clamp((windowY - y) / scale, 0.f, static_cast<float>(screenHeight));
  // Flips y: on a 1920 high screen, 100 down from the top becomes 1820.
  return {sx, static_cast<float>(screenHeight) - syDown};
}

bool Letterbox::contains(float windowX, float windowY) const {
  return windowX >= x && windowX < x + width && windowY >= y && windowY < y + height;
}

}  // namespace engine
