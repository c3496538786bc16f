/*
 * Passes its request to the sound manager by a delayed call after enabling, and keeps hasPlayed
 * for the play-once rule.
 */
#include "ui/SoundPlayer.h"

#include "core/SceneObjectExtensions.h"
#include "engine/audio/AudioSource.h"
#include "ui/SoundManager.h"
#include "ui/PlayerSources.h"

namespace game {

void SoundPlayer::onEnable() {
  // playOnce limits only this automatic start; a direct playClip call is not checked.
  if (playManually || (playOnce && hasPlayed)) return;
  SceneObjectExtensions::invokeDelayed(*this, 0, [this] { playClip(); });
}

void SoundPlayer::playClip(float fadeDuration) {
  // An empty request leaves hasPlayed unset, so a clip assigned later still gets its automatic
  // play.
  if (!soundBuilder.clip) return;
  hasPlayed = true;
  if (SoundManager* sound = SoundManager::existing()) sound->playClip(soundBuilder);
  engine::AudioSource* source = playingSource.get();
  if (source && fadeDuration > 0) PlayerSources::fadeUp(*source, source->volume(), fadeDuration, object());
}

void SoundPlayer::pause(float fadeOutDuration) {
  if (engine::AudioSource* source = playingSource.get())
    PlayerSources::fadeOutThenPause(*source, fadeOutDuration, object());
}

}  // namespace game
