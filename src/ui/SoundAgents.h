#pragma once
// Three small sound components, read together: the button click, a stand-alone source kept at the
// effects volume, and a source started after a delay.
#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Bound to buttons: plays the sound manager's click.
class ButtonSoundAgent : public engine::Behaviour {
 public:
  void play();
};

/// Keeps a source at the player's effects volume while switched on.
class SoundVolumeDispatcher : public engine::Behaviour, public IEventListener<UpdateSoundFxVolumeEvent> {
 public:
  /// Its object's source when none is set.
  engine::Ref<engine::AudioSource> audioSource;
  void onEvent(UpdateSoundFxVolumeEvent) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void applyVolume();
};

/// Starts its object's source delay seconds after being switched on (the source's own delayed
/// start, in real time, not divided by the game speed).
class DelayAudioPlayer : public engine::Behaviour {
 public:
  float delay = 0;

 protected:
  void onEnable() override;
};

}  // namespace game
