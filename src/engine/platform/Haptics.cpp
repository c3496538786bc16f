/*
 * Turns haptic requests into HapticCall records, stamped with the current frame number and
 * appended to the engine's DeviceState. The enabled flag gates recording but the platform does
 * not, so calls are recorded on Desktop even though isSupported() is false there.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/platform/DeviceState.h"

namespace engine::Haptics {

void impact(ImpactStyle style) {
  auto* s = detail::deviceState("Haptics.impact");
  if (!s || !s->hapticsEnabled) return;
  HapticCall c;
  c.kind = HapticCall::Kind::Impact;
  c.style = style;
  // Engine::current() is sure to have an engine here, since deviceState() returned non-null.
  c.frame = Engine::current().frameCount();
  s->haptics.push_back(c);
}

void continuous(float intensity, float sharpness, float seconds) {
  auto* s = detail::deviceState("Haptics.continuous");
  if (!s || !s->hapticsEnabled) return;
  HapticCall c;
  c.kind = HapticCall::Kind::Continuous;
  c.intensity = intensity;
  c.sharpness = sharpness;
  c.seconds = seconds;
  c.frame = Engine::current().frameCount();
  s->haptics.push_back(c);
}

bool isSupported() {
  auto* s = detail::deviceState("Haptics.isSupported");
  return s && s->platform != Platform::Desktop;
}

void setEnabled(bool enabled) {
  if (auto* s = detail::deviceState("Haptics.setEnabled")) s->hapticsEnabled = enabled;
}

bool isEnabled() {
  auto* s = detail::deviceState("Haptics.isEnabled");
  return s && s->hapticsEnabled;
}

}  // namespace engine::Haptics
