/*
 * Plays the battle's alerts. A hurt event fades the red marker in and out when no flash runs;
 * during a flash it only records a length, which the completion callback plays as a follow-up. The
 * home arrow is recomputed on each update, and the boss toast is raised straight from its event.
 */
#include "battle/hud/MetaFightHurt.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/Texts.h"
#include "battle/units/BuildingHome.h"
#include "core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace tw = engine::tween;

// Measures, in steps of 0.4 s, how far a full 2.4 s flash begun now would outlast the current one.
// With endTime 2.4, a hit at 1.1 gives 2.75, rounded to 3 and raised to 4; a hit at 0.1 gives
// 0.25, so nothing is queued.
int MetaFightHurt::extensionFor(double now, double endTime) {
  const double flashLength = flashHalfPeriods * static_cast<double>(halfPeriod);
  // Halves round to the nearest even number.
  int n = static_cast<int>(std::nearbyint((now + flashLength - endTime) / halfPeriod));
  // An odd number of yoyo passes would leave the marker at full alpha.
  if (n % 2 != 0) ++n;
  return n;
}

void MetaFightHurt::alarm() {
  if (!running_) {
    startFlash(flashHalfPeriods);
    pending_ = 0;
    return;
  }
  // Overwrites rather than adds: several hits in one flash queue a single extension, sized by the
  // last.
  pending_ = extensionFor(engine::Time::time(), endTime_);
}

void MetaFightHurt::startFlash(int halfPeriods) {
  running_ = true;
  endTime_ = engine::Time::time() + halfPeriods * static_cast<double>(halfPeriod);
  engine::Ref<MetaFightHurt> self(*this);
  auto done = [self] {
    MetaFightHurt* hurt = self.get();
    if (!hurt) return;
    hurt->running_ = false;
    if (hurt->pending_ > 0) {
      const int next = hurt->pending_;
      // Cleared before the restart, or the extension would replay itself when it ends.
      hurt->pending_ = 0;
      hurt->startFlash(next);
    }
  };
  engine::Image* marker = hitMarker.get();
  if (!marker) {
    // Without a marker, a plain delay of the same length keeps running_ and the queued extension
    // working.
    tw::delayedCall(halfPeriods * halfPeriod, done).setLink(object());
    return;
  }
  tw::fade(*marker, 1.f, halfPeriod)
      .setEase(tw::Ease::OutQuad)
      .setLoops(halfPeriods, tw::LoopType::Yoyo)
      .setLink(marker->object())
      .onComplete(done);
}

void MetaFightHurt::onEnable() { EventBus::addListener<HurtAlarmEvent>(*this); }
void MetaFightHurt::onDisable() { EventBus::removeListener<HurtAlarmEvent>(*this); }

void MetaHomeAlert::update() {
  engine::RectTransform* icon = iconAlertHome.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!icon || !camera) return;
  const BuildingHome* home = BuildingHome::instance();
  const engine::Vector3 p = home ? home->transform().position() : engine::Vector3::zero();
  const engine::Vector3 v = camera->worldToViewportPoint(p);
  // A negative z means the home is behind the camera, even if x and y fall within 0 to 1.
  const bool offScreen = v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1 || v.z < 0;
  if (icon->object().activeSelf() != offScreen) icon->object().setActive(offScreen);
  if (!offScreen) return;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // On a screen 1080 wide, v.x = 1.2 gives 756 from the centre, held to 540 - 50 = 490.
  const float x = std::clamp((v.x - 0.5f) * width, -width / 2 + edgeInset, width / 2 - edgeInset);
  const float y = std::clamp((v.y - 0.5f) * height, -height / 2 + edgeInset, height / 2 - edgeInset);
  icon->setAnchoredPosition({x, y});
}

void MetaIngameToast::onEvent(OnBossSpawnedEvent) { CanvasGlobal::instance()->showPopupIngameToast(Texts::hudBossToast); }

void MetaIngameToast::onEnable() {
  EventBus::addListener<OnNewRoundStart>(*this);
  EventBus::addListener<OnBossSpawnedEvent>(*this);
}
void MetaIngameToast::onDisable() {
  EventBus::removeListener<OnNewRoundStart>(*this);
  EventBus::removeListener<OnBossSpawnedEvent>(*this);
}

}  // namespace game
