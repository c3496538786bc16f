#pragma once
// Haptic feedback, played only while the player's vibration setting is on.
namespace game::VibrationHelper {

void vibrateLight();
void vibrateMedium();
void vibrateHeavy();
/// A continuous heavy rumble of duration seconds; a heavy impact where continuous haptics are not
/// available.
void vibrateContinousHeavy(float duration);
/// Switches the haptics service on or off as a whole.
void setHapticEnabled(bool isEnabled);

}  // namespace game::VibrationHelper
