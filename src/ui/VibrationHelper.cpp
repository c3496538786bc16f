/*
 * Checks the player's vibration setting afresh on each vibrate call before anything reaches the
 * haptics service. setHapticEnabled goes straight to the service and does not consult that
 * setting.
 */
#include "ui/VibrationHelper.h"

#include "data/GameSettings.h"
#include "engine/platform/Haptics.h"

namespace game::VibrationHelper {

namespace {
constexpr float kContinuousIntensity = 0.9f;
constexpr float kContinuousSharpness = 0.9f;

void impact(engine::ImpactStyle style) {
  if (GameSettings::isVibrationEnabled()) engine::Haptics::impact(style);
}
}  // namespace

void vibrateLight() { impact(engine::ImpactStyle::Light); }
void vibrateMedium() { impact(engine::ImpactStyle::Medium); }
void vibrateHeavy() { impact(engine::ImpactStyle::Heavy); }

void vibrateContinousHeavy(float duration) {
  if (!GameSettings::isVibrationEnabled()) return;
  // The fallback is a single impact, so duration has no effect there.
  if (engine::Haptics::isSupported())
    engine::Haptics::continuous(kContinuousIntensity, kContinuousSharpness, duration);
  else
    engine::Haptics::impact(engine::ImpactStyle::Heavy);
}

void setHapticEnabled(bool isEnabled) { engine::Haptics::setEnabled(isEnabled); }

}  // namespace game::VibrationHelper
