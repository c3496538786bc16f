#pragma once
// The player's options: music and sound-effect volumes, the vibration switch, and the number of
// sessions this install has started. One state per process; every setter writes and saves.
namespace game::GameSettings {

/// Start-up: reads the three options (publishes nothing) and counts this session, so the first
/// session of an install reads 1.
void init();

float music();
float soundFx();
bool isVibrationEnabled();
int sessionCount();

/// Writes and saves; publishes UpdateMusicVolumeEvent only when the value changed.
void setMusicVolume(float value);
/// Writes and saves; publishes UpdateSoundFxVolumeEvent only when the value changed.
void setSoundFxVolume(float value);
void setVibration(bool isEnabled);

}  // namespace game::GameSettings
