/*
 * Plays one track on its own source and keeps it in step with the music setting and with adverts.
 * Switching the object on subscribes to both events and may schedule playClip; switching it off
 * unsubscribes.
 */
#include "ui/MusicPlayer.h"

#include "core/EventListenerExtensions.h"
#include "core/SceneObjectExtensions.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "ui/SoundManager.h"
#include "ui/PlayerSources.h"

namespace game {

void MusicPlayer::awake() { audioSource = PlayerSources::orOwn(audioSource, object()); }

void MusicPlayer::onEnable() {
  startEventListener<UpdateMusicVolumeEvent>(*this);
  startEventListener<AdActionEvent>(*this);
  if (playManually || (playOnce && hasPlayed)) return;
  // Set when the play is scheduled, not when it sounds, so with playOnce a second switch-on does
  // not schedule another.
  hasPlayed = true;
  SceneObjectExtensions::invokeDelayed(*this, 0, [this] { playClip(); });
}

void MusicPlayer::onDisable() {
  stopEventListener<UpdateMusicVolumeEvent>(*this);
  stopEventListener<AdActionEvent>(*this);
}

void MusicPlayer::playClip(float fadeDuration) {
  engine::AudioSource* source = audioSource.get();
  if (!soundBuilder.clip || !source) return;
  // The setting times the track's own scale: 0.5 with a scale of 0.8 plays at 0.4. It is read anew
  // here, so a change missed while switched off counts at the next play.
  const float volume = GameSettings::music() * soundBuilder.volumeScale;
  source->setClip(playableClip(soundBuilder.clip));
  source->setVolume(volume);
  source->setLoop(soundBuilder.loop);
  if (soundBuilder.delay != 0)
    source->playDelayed(soundBuilder.delay);
  else
    source->play();
  if (fadeDuration > 0) PlayerSources::fadeUp(*source, volume, fadeDuration, object());
}

void MusicPlayer::pause(float fadeOutDuration) {
  if (engine::AudioSource* source = audioSource.get())
    PlayerSources::fadeOutThenPause(*source, fadeOutDuration, object());
}

float MusicPlayer::getLength() const { return soundBuilder.clip ? soundBuilder.clip->length() : 0.f; }

void MusicPlayer::setLoop(bool isLoop) {
  if (engine::AudioSource* source = audioSource.get()) source->setLoop(isLoop);
}

void MusicPlayer::onEvent(UpdateMusicVolumeEvent) {
  engine::AudioSource* source = audioSource.get();
  if (soundBuilder.clip && source) source->setVolume(GameSettings::music() * soundBuilder.volumeScale);
}

void MusicPlayer::onEvent(AdActionEvent e) {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  if (e.adAction == AdActionEvent::AdAction::Show) {
    // Remembered so that the end of the advert resumes only music that the advert interrupted, not
    // a track that was already paused or had never started.
    wasPlaying = source->isPlaying();
    source->pause();
  } else if (wasPlaying) {
    source->unPause();
  }
}

}  // namespace game
