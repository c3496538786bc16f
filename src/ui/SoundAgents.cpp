/*
 * Ties single objects to the game's sound: a click goes to the sound manager if one exists, and a
 * lone source takes the effects volume on enabling and again at each volume event until it is
 * disabled.
 */
#include "ui/SoundAgents.h"

#include "core/EventListenerExtensions.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "ui/PlayerSources.h"
#include "ui/SoundManager.h"

namespace game {

void ButtonSoundAgent::play() {
  if (SoundManager* sound = SoundManager::existing()) sound->playButtonClick();
}

void SoundVolumeDispatcher::awake() { audioSource = PlayerSources::orOwn(audioSource, object()); }

void SoundVolumeDispatcher::onEnable() {
  // Read afresh on each enabling, because volume events are not heard while switched off.
  applyVolume();
  startEventListener<UpdateSoundFxVolumeEvent>(*this);
}

void SoundVolumeDispatcher::onDisable() { stopEventListener<UpdateSoundFxVolumeEvent>(*this); }

void SoundVolumeDispatcher::onEvent(UpdateSoundFxVolumeEvent) { applyVolume(); }

void SoundVolumeDispatcher::applyVolume() {
  if (engine::AudioSource* source = audioSource.get()) source->setVolume(GameSettings::soundFx());
}

void DelayAudioPlayer::onEnable() {
  if (auto* source = object().getComponent<engine::AudioSource>()) source->playDelayed(delay);
}

}  // namespace game
