/*
 * Answers screen queries from the current device state and writes changes to its pending copy.
 * Getters read screen() while most setters edit pendingScreen(), so once frames are running a
 * value just set is not yet visible. Size and safe area are stored in portrait form and turned on
 * each read to suit the orientation. The sleep timeout is the exception: it is read and written
 * directly. Without a device state, getters return fallbacks and setters change nothing.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DeviceState.h"

namespace engine::Screen {

namespace {
using detail::DeviceState;
// AutoRotation counts as not landscape, so sizes then read in portrait form.
bool landscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
template <class F>
void change(const char* caller, F&& f) {
  if (DeviceState* s = detail::deviceState(caller)) {
    f(s->pendingScreen());
    // Must follow the edit, so that a start-up change is part of what gets applied.
    s->applyScreenIfStarting();
  }
}
}  // namespace

int width() {
  DeviceState* s = detail::deviceState("Screen.width");
  if (!s) return 0;
  // With a stored size of 1080 x 1920, LandscapeLeft gives a width of 1920.
  return landscape(s->screen().orientation) ? s->screen().height : s->screen().width;
}

int height() {
  DeviceState* s = detail::deviceState("Screen.height");
  if (!s) return 0;
  return landscape(s->screen().orientation) ? s->screen().width : s->screen().height;
}

Rect safeArea() {
  DeviceState* s = detail::deviceState("Screen.safeArea");
  if (!s) return {};
  const auto& v = s->screen();
  bool swap = landscape(v.orientation);
  if (!v.safeArea) {
    float w = static_cast<float>(v.width), h = static_cast<float>(v.height);
    return swap ? Rect(0, 0, h, w) : Rect(0, 0, w, h);
  }
  const Rect& r = *v.safeArea;
  // A stored area of (0, 100, 1080, 1720) reads as (100, 0, 1720, 1080) in landscape.
  return swap ? Rect(r.y, r.x, r.height, r.width) : r;
}

float dpi() {
  DeviceState* s = detail::deviceState("Screen.dpi");
  return s ? s->screen().dpi : 0.f;
}

ScreenOrientation orientation() {
  DeviceState* s = detail::deviceState("Screen.orientation");
  return s ? s->screen().orientation : ScreenOrientation::Portrait;
}

bool isLandscape() { return landscape(orientation()); }

void setResolution(int w, int h) {
  // Refused before the pending values are touched, so the earlier size stays.
  if (w <= 0 || h <= 0) {
    log::error("Screen.setResolution: " + std::to_string(w) + " x " + std::to_string(h) + " is not a screen size");
    return;
  }
  change("Screen.setResolution", [&](DeviceState::ScreenValues& v) {
    v.width = w;
    v.height = h;
  });
}

void setSafeArea(Rect area) {
  change("Screen.setSafeArea", [&](DeviceState::ScreenValues& v) { v.safeArea = area; });
}

void clearSafeArea() {
  change("Screen.clearSafeArea", [](DeviceState::ScreenValues& v) { v.safeArea.reset(); });
}

void setDpi(float d) {
  change("Screen.setDpi", [&](DeviceState::ScreenValues& v) { v.dpi = d; });
}

void setOrientation(ScreenOrientation o) {
  change("Screen.setOrientation", [&](DeviceState::ScreenValues& v) { v.orientation = o; });
}

int sleepTimeout() {
  DeviceState* s = detail::deviceState("Screen.sleepTimeout");
  return s ? s->sleepTimeout : SystemSetting;
}

void setSleepTimeout(int seconds) {
  if (DeviceState* s = detail::deviceState("Screen.setSleepTimeout")) s->sleepTimeout = seconds;
}

}  // namespace engine::Screen
