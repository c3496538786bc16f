#pragma once
// The virtual screen: size, safe area, dpi and orientation. Changes apply at the next frame's
// phase 1 (made before the first frame, they apply at once: start-up configuration).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation : std::uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

namespace Screen {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;

/// In pixels of the current orientation: a landscape orientation swaps the device's width and height.
int width();
int height();
/// Default: the whole screen. Given in portrait coordinates; landscape swaps its axes too.
Rect safeArea();
float dpi();
ScreenOrientation orientation();
bool isLandscape();

/// The device's portrait size in pixels (1080 x 1920 by default).
void setResolution(int width, int height);
void setSafeArea(Rect area);
/// Back to the whole screen.
void clearSafeArea();
void setDpi(float dpi);
void setOrientation(ScreenOrientation o);

/// Seconds of inactivity before the screen sleeps; NeverSleep disables the screensaver.
int sleepTimeout();
void setSleepTimeout(int seconds);
}  // namespace Screen

}  // namespace engine
