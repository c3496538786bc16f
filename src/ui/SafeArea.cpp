/*
 * Turns the screen's safe area from pixels into anchor fractions for the panel. awake finds the
 * panel and starts a routine that calls Refresh twice; Refresh passes the area to ApplySafeArea
 * only when something changed. Nothing here polls, so later changes need another call.
 */
#include "ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "ui/Texts.h"

namespace game {

void SafeArea::awake() {
  panel_ = dynamic_cast<engine::RectTransform*>(&transform());
  if (!panel_) {
    engine::log::error(std::string(Texts::SafeAreaWithoutRect) + object().name());
    engine::destroy(object());
    return;
  }
  startRoutine(refreshTwice());
}

engine::Routine SafeArea::refreshTwice() {
  co_await engine::nextFrame();
  Refresh();
  co_await engine::seconds(1);
  Refresh();
}

engine::Rect SafeArea::GetSafeArea() const { return engine::Screen::safeArea(); }

void SafeArea::Refresh() {
  engine::Rect r = GetSafeArea();
  int w = engine::Screen::width(), h = engine::Screen::height();
  ScreenOrientation o = Device::screenOrientation();
  // The switches such as ConformX are not compared: after changing one, call ApplySafeArea
  // directly.
  if (r == lastSafeArea_ && w == lastScreenWidth_ && h == lastScreenHeight_ && o == lastOrientation_) return;
  lastScreenWidth_ = w;
  lastScreenHeight_ = h;
  lastOrientation_ = o;
  ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
  // Stored before the Conform switches alter r, because Refresh compares it with the unaltered
  // area.
  lastSafeArea_ = r;
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  if (!ConformX) {
    r.x = 0;
    r.width = W;
  }
  if (!ConformY) {
    r.y = 0;
    r.height = H;
  }
  if (W > 0 && H > 0 && panel_) {
    // On a 2000-high screen, an area with y = 100 and height 1800 gives minY 0.05 and maxY 0.95;
    // with top off, maxY is 1.
    float minX = (left ? r.x : 0) / W;
    float minY = (bottom ? r.y : 0) / H;
    float maxX = (right ? r.x + r.width : W) / W;
    float maxY = (top ? r.y + r.height : H) / H;
    // All four at least 0 (which also turns away NaN).
    if (minX >= 0 && minY >= 0 && maxX >= 0 && maxY >= 0) {
      panel_->setAnchorMin({minX, minY});
      panel_->setAnchorMax({maxX, maxY});
    }
  }
  if (Logging)
    engine::log::info(engine::format(Texts::SafeAreaLogFormat, object().name(), r.x, r.y, r.width, r.height, W, H));
}

}  // namespace game
