#pragma once
// Fitting the virtual screen into a window: the largest centred rectangle of the screen's aspect,
// bars on the other axis, and window pixels mapped back to screen pixels.
#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
  /// Where the screen sits in the window, in window pixels from the top-left.
  float x = 0, y = 0, width = 0, height = 0;
  float scale = 1;  // window pixels per screen pixel
  int screenWidth = 0, screenHeight = 0;

  static Letterbox fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight);
  /// A window point (top-left origin) as a virtual-screen point (origin bottom-left, y up),
  /// clamped to the screen.
  Vector2 toScreen(float windowX, float windowY) const;
  /// True when the window point lies on the screen rather than on a bar.
  bool contains(float windowX, float windowY) const;
};

}  // namespace engine
