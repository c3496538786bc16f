/*
 * Keeps one shared model of the screen and derives from it the sizes a layout can use.
 * setScreenOrientation drives all the work: it records the orientation, measures the screen, picks
 * the design size and fits the two together. The getters only read the model back, so they show
 * the state left by the last such call.
 */
#include "ui/Device.h"

#include <algorithm>

#include "engine/core/StaticRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

namespace game {

namespace {
struct Model {
  ScreenOrientation design = ScreenOrientation::Portrait;
  ScreenOrientation screen = ScreenOrientation::Unknown;
  int screenWidth = 0, screenHeight = 0;
  float screenAspect = 0;
  float designWidth = 0, designHeight = 0, designAspect = 0;
  float expandedWidth = 0, expandedHeight = 0;
  float matchedWidthWidth = 0, matchedWidthHeight = 0;
  float matchedHeightWidth = 0, matchedHeightHeight = 0;
};
engine::StaticSlot<Model> model("Device");

// Portrait and Unknown both reach the default, so the engine always gets a concrete orientation.
engine::ScreenOrientation toEngine(ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::PortraitUpsideDown: return engine::ScreenOrientation::PortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft: return engine::ScreenOrientation::LandscapeLeft;
    case ScreenOrientation::LandscapeRight: return engine::ScreenOrientation::LandscapeRight;
    case ScreenOrientation::AutoRotation: return engine::ScreenOrientation::AutoRotation;
    default: return engine::ScreenOrientation::Portrait;
  }
}
}  // namespace

ScreenOrientation Device::designOrientation() { return model->design; }
ScreenOrientation Device::screenOrientation() { return model->screen; }

void Device::setScreenOrientation(ScreenOrientation orientation) {
  engine::Screen::setOrientation(toEngine(orientation));
  // Must come before the three steps below: the first two read model->screen, and the last needs
  // the aspect and design size they store.
  model->screen = orientation;
  initScreenSize();
  initOrientedDesignSize();
  initAdaptiveSizes();
}

bool Device::isOrientationPortrait() {
  return model->screen == ScreenOrientation::Portrait || model->screen == ScreenOrientation::PortraitUpsideDown;
}

// Either way up counts as the same orientation; Unknown and AutoRotation match neither design and
// give false.
bool Device::isCurrentOrientationSameWithDesignedOne() {
  ScreenOrientation s = model->screen;
  if (model->design == ScreenOrientation::Portrait)
    return s == ScreenOrientation::Portrait || s == ScreenOrientation::PortraitUpsideDown;
  return s == ScreenOrientation::LandscapeLeft || s == ScreenOrientation::LandscapeRight;
}

// Core count weighs first: 8 cores at 1500 MHz are High, and 2000 MHz makes them XHigh. 4 cores
// need 1701 MHz to enter that branch; at 1700 they drop through to Medium. 2 cores are Low up to
// 2000 MHz and Medium above it.
DevicePerformance Device::performanceFor(int n, int f) {
  if (n > 4 || (n == 4 && f >= 1701)) return f < 2000 ? DevicePerformance::High : DevicePerformance::XHigh;
  if (n <= 2 && f <= 2000) return DevicePerformance::Low;
  if (f < 1400) return DevicePerformance::Low;
  return DevicePerformance::Medium;
}

DevicePerformance Device::getDevicePerformance() {
  return performanceFor(engine::SystemInfo::processorCount(), engine::SystemInfo::processorFrequencyMHz());
}

void Device::initScreenSize() {
  // The pixel size as the platform reports it now, turned to the orientation just asked for.
  int w = engine::Screen::width();
  int h = engine::Screen::height();
  Model& m = *model;
  // Sorting the two sides makes the result independent of which way round they are reported: 1920
  // x 1080 becomes 1080 x 1920 in portrait.
  if (isOrientationPortrait()) {
    m.screenWidth = std::min(w, h);
    m.screenHeight = std::max(w, h);
  } else {
    m.screenWidth = std::max(w, h);
    m.screenHeight = std::min(w, h);
  }
  // A zero height gives aspect 0, which initAdaptiveSizes takes as its signal to stop.
  m.screenAspect = m.screenHeight != 0 ? static_cast<float>(m.screenWidth) / static_cast<float>(m.screenHeight) : 0.f;
}

void Device::initOrientedDesignSize() {
  Model& m = *model;
  bool landscape = m.screen == ScreenOrientation::LandscapeLeft || m.screen == ScreenOrientation::LandscapeRight;
  m.designWidth = landscape ? DESIGN_HEIGHT : DESIGN_WIDTH;
  m.designHeight = landscape ? DESIGN_WIDTH : DESIGN_HEIGHT;
  m.designAspect = m.designWidth / m.designHeight;
}

void Device::initAdaptiveSizes() {
  Model& m = *model;
  float dW = m.designWidth, dH = m.designHeight, a = m.screenAspect;
  // Guards the divisions by a below; the fitted sizes then keep their previous values.
  if (a <= 0.f) return;
  // The expanded size has the screen's aspect and is never smaller than the design on either side.
  // Against 1080 x 1920 (0.5625), a 0.45 screen gives 1080 x 2400 and a 0.75 screen gives 1440 x
  // 1920.
  if (a < m.designAspect) {
    m.expandedWidth = dW;
    m.expandedHeight = dW / a;
  } else {
    m.expandedWidth = dH * a;
    m.expandedHeight = dH;
  }
  // These pin one side whatever the aspect, so the other may fall below the design: at 0.45 the
  // matched height size is 864 x 1920.
  m.matchedWidthWidth = dW;
  m.matchedWidthHeight = dW / a;
  m.matchedHeightWidth = dH * a;
  m.matchedHeightHeight = dH;
}

int Device::screenWidth() { return model->screenWidth; }
int Device::screenHeight() { return model->screenHeight; }
float Device::screenAspect() { return model->screenAspect; }
float Device::orientedDesignWidth() { return model->designWidth; }
float Device::orientedDesignHeight() { return model->designHeight; }
float Device::orientedDesignAspect() { return model->designAspect; }
float Device::expandedWidth() { return model->expandedWidth; }
float Device::expandedHeight() { return model->expandedHeight; }
float Device::matchedWidthWidth() { return model->matchedWidthWidth; }
float Device::matchedWidthHeight() { return model->matchedWidthHeight; }
float Device::matchedHeightWidth() { return model->matchedHeightWidth; }
float Device::matchedHeightHeight() { return model->matchedHeightHeight; }

}  // namespace game
