#pragma once
// Haptic feedback. Every call is recorded (kind, values, frame); the desktop does nothing else.
// Switched off as a whole, the service plays and records nothing until it is switched on again.
#include <cstdint>

namespace engine {

enum class ImpactStyle : std::uint8_t { Light, Medium, Heavy };

struct HapticCall {
  enum class Kind : std::uint8_t { Impact, Continuous } kind = Kind::Impact;
  ImpactStyle style = ImpactStyle::Light;  // impacts
  float intensity = 0, sharpness = 0, seconds = 0;  // continuous
  std::int64_t frame = 0;
  bool operator==(const HapticCall&) const = default;
};

namespace Haptics {
void impact(ImpactStyle style);
void continuous(float intensity, float sharpness, float seconds);
/// True on the mobile platforms; the desktop has no actuator.
bool isSupported();
/// The whole service on or off (on when the engine starts).
void setEnabled(bool enabled);
bool isEnabled();
}  // namespace Haptics

}  // namespace engine
