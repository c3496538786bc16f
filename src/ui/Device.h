#pragma once
// The screen model: the real screen against the 1080 x 1920 portrait design. Sizes stay 0 until
// setScreenOrientation is first called (start-up does it before any screen is built).
#include <cstdint>

namespace game {

/// The platform's orientation codes, also carried by ScreenOrientationChangedEvent.
enum class ScreenOrientation : std::int32_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

enum class DevicePerformance : std::int32_t { XHigh = 0, High = 1, Medium = 2, Low = 3 };

class Device {
 public:
  static constexpr float DESIGN_WIDTH = 1080;
  static constexpr float DESIGN_HEIGHT = 1920;

  static ScreenOrientation designOrientation();
  static ScreenOrientation screenOrientation();
  /// Shows the screen in that orientation, then recomputes every size below.
  static void setScreenOrientation(ScreenOrientation orientation);
  static bool isOrientationPortrait();
  static bool isCurrentOrientationSameWithDesignedOne();
  static DevicePerformance getDevicePerformance();
  /// The rule behind getDevicePerformance, for a given core count and frequency in MHz.
  static DevicePerformance performanceFor(int cores, int frequencyMHz);

  static int screenWidth();
  static int screenHeight();
  static float screenAspect();
  static float orientedDesignWidth();
  static float orientedDesignHeight();
  static float orientedDesignAspect();
  static float expandedWidth();
  static float expandedHeight();
  static float matchedWidthWidth();
  static float matchedWidthHeight();
  static float matchedHeightWidth();
  static float matchedHeightHeight();

 private:
  static void initScreenSize();
  static void initOrientedDesignSize();
  static void initAdaptiveSizes();
};

}  // namespace game
