/*
 * Holds the options in one process-wide slot, so the getters read memory and not the preferences.
 * init has to run first, since until then they return the defaults in State. A volume setter goes
 * through storeVolume and then publishes its event, while the vibration setter hands its new value
 * straight to VibrationHelper.
 */
#include "data/GameSettings.h"

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/PrefsArrayStore.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "ui/VibrationHelper.h"

namespace game::GameSettings {

namespace {

struct State {
  float music = 1;
  float soundFx = 1;
  bool isVibrationEnabled = false;
  int sessionCount = 0;
};
engine::StaticSlot<State> state("GameSettings");

// Writes and saves the volume; true when it differs from the value held before.
bool storeVolume(float& field, std::string_view key, float value) {
  // Compared before the field is overwritten, as afterwards the two would be equal.
  const bool changed = field != value;
  field = value;
  engine::Prefs::setFloat(key, value);
  engine::Prefs::save();
  return changed;
}

}  // namespace

void init() {
  State& s = state.get();
  s.soundFx = engine::Prefs::getFloat(Texts::soundFxVolumeKey, 1.f);
  s.music = engine::Prefs::getFloat(Texts::musicVolumeKey, 1.f);
  s.isVibrationEnabled = PrefsArrayStore::GetBool(Texts::vibrationKey, false);
  // The stored number counts earlier sessions: with 4 stored, this one reads 5.
  s.sessionCount = saturatingSum(engine::Prefs::getInt(Texts::sessionCountKey, 0), 1);
  engine::Prefs::setInt(Texts::sessionCountKey, s.sessionCount);
  engine::Prefs::save();
}

float music() { return state->music; }
float soundFx() { return state->soundFx; }
bool isVibrationEnabled() { return state->isVibrationEnabled; }
int sessionCount() { return state->sessionCount; }

void setMusicVolume(float value) {
  // The field is already updated when the event goes out, so a listener calling music() gets the
  // new value.
  if (storeVolume(state->music, Texts::musicVolumeKey, value)) EventBus::triggerEvent(UpdateMusicVolumeEvent{});
}

void setSoundFxVolume(float value) {
  if (storeVolume(state->soundFx, Texts::soundFxVolumeKey, value)) EventBus::triggerEvent(UpdateSoundFxVolumeEvent{});
}

void setVibration(bool isEnabled) {
  state->isVibrationEnabled = isEnabled;
  PrefsArrayStore::SetBool(Texts::vibrationKey, isEnabled);
  engine::Prefs::save();
  VibrationHelper::setHapticEnabled(isEnabled);
}

}  // namespace game::GameSettings
