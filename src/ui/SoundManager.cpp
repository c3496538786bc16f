/*
 * Builds the sound manager with its sources and plays requests on them. A request with a delay
 * first waits in a routine, or in the source itself for the stoppable sound, and then takes the
 * same path as an undelayed one. Effects share nextSourceIndex, which moves on by one per effect;
 * music shares musicVolumeScale, which the playing call stores and the fades and volume events
 * read back. The advert handler pauses on show and uses wasMusicPlaying to decide what resumes.
 */
#include "ui/SoundManager.h"

#include <algorithm>
#include <string>

#include "battle/BattleSession.h"
#include "core/EventListenerExtensions.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tween.h"
#include "ui/Texts.h"

namespace game {

std::shared_ptr<engine::AudioClip> playableClip(const ClipAsset& clip) {
  // Drops only the const: the result shares ownership with the clip passed in, and an empty clip
  // stays empty.
  return std::const_pointer_cast<engine::AudioClip>(clip);
}

namespace {

engine::Ref<engine::AudioSource> addSource(engine::SceneObject& parent, std::string name) {
  // Each source gets a child object of its own under the manager.
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::move(name), &parent.transform());
  return engine::Ref<engine::AudioSource>(obj->addComponent<engine::AudioSource>());
}

SoundBuilder request(std::string_view path) {
  SoundBuilder b;
  b.clip = engine::Resources::load<engine::AudioClip>(path);
  return b;
}

}  // namespace

engine::Ref<engine::SceneObject> SoundManager::build(bool active, int ringSize) {
  engine::Ref<engine::SceneObject> obj = engine::SceneObject::create(std::string(Texts::soundManagerName));
  if (!obj) return {};
  // Filled while switched off, so the manager wakes with its sources and clips in place.
  obj->setActive(false);
  SoundManager& manager = obj->addComponent<SoundManager>();
  for (int i = 0; i < ringSize; ++i)
    manager.soundSources.push_back(addSource(*obj, std::string(Texts::soundRingSourceName) + std::to_string(i)));
  manager.musicSource = addSource(*obj, std::string(Texts::musicSourceName));
  manager.stoppableSource = addSource(*obj, std::string(Texts::stoppableSourceName));
  manager.buttonClick = engine::Resources::load<engine::AudioClip>(Texts::soundButtonClickPath);
  manager.resourceCollect = engine::Resources::load<engine::AudioClip>(Texts::soundResourceCollectPath);
  manager.resultPositive = request(Texts::soundResultPositivePath);
  manager.resultNegative = request(Texts::soundResultNegativePath);
  manager.reward = request(Texts::soundRewardPath);
  manager.choppingTree = request(Texts::soundChoppingTreePath);
  manager.hittingMonster = request(Texts::soundHittingMonsterPath);
  obj->setActive(active);
  return obj;
}

// The battle's game speed divides sound delays. A stopped battle (factor 0) leaves them undivided:
// divided, they would never end.
float SoundManager::gameSpeed() {
  const float factor = BattleSession::timeScale();
  // At factor 2 a delay of 1 second becomes 0.5; at 0 it stays 1.
  return factor > 0 ? factor : 1.f;
}

void SoundManager::onEnable() {
  startEventListener<UpdateMusicVolumeEvent>(*this);
  startEventListener<AdActionEvent>(*this);
}

void SoundManager::onDisable() {
  stopEventListener<UpdateMusicVolumeEvent>(*this);
  stopEventListener<AdActionEvent>(*this);
}

// ---- effects ----

void SoundManager::playClip(const SoundBuilder& builder) {
  if (!builder.clip) return;
  // The game speed is read once, when the wait starts, so a later change of speed does not alter
  // the divided delay.
  if (builder.delay != 0)
    startRoutine(playClipDelayed(builder.clip, builder.volumeScale, builder.delay / gameSpeed()));
  else
    playClip(builder.clip, builder.volumeScale);
}

// The clip is taken by value so that the routine holds it through the wait, even if the caller's
// request is gone by then.
engine::Routine SoundManager::playClipDelayed(ClipAsset clip, float volumeScale, float delay) {
  co_await engine::seconds(delay);
  playClip(clip, volumeScale);
}

void SoundManager::playClip(const ClipAsset& clip, float volumeScale) {
  if (!clip) return;
  const int count = static_cast<int>(soundSources.size());
  // Leaves before the remainder below would divide by zero, and warns only the first time so that
  // repeated effects do not flood the log.
  if (count == 0) {
    if (!warnedNoRing_) engine::log::warning("SoundManager '" + object().name() + "' has no effect sources");
    warnedNoRing_ = true;
    return;
  }
  // The index and the list are both public, so the index may not fit the list; it then starts over
  // at 0.
  if (nextSourceIndex < 0 || nextSourceIndex >= count) nextSourceIndex = 0;
  if (engine::AudioSource* source = soundSources[static_cast<std::size_t>(nextSourceIndex)].get()) {
    // The settings volume goes on the source and the request's scale into the one-shot, so one
    // effect's scale is not left on the source for the next.
    source->setVolume(GameSettings::soundFx());
    source->playOneShot(playableClip(clip), volumeScale);
  }
  // Moves on even when the slot was empty. With 5 sources the turn goes 3, 4, 0.
  nextSourceIndex = (nextSourceIndex + 1) % count;
}

bool SoundManager::acceptOnce(const ClipAsset& clip) {
  // Clips are compared by pointer, so two separately held clip objects count as different even if
  // they sound alike.
  if (std::find(playedThisFrame.begin(), playedThisFrame.end(), clip) != playedThisFrame.end()) return false;
  playedThisFrame.push_back(clip);
  startRoutine(clearPlayedThisFrame());
  return true;
}

engine::Routine SoundManager::clearPlayedThisFrame() {
  co_await engine::seconds(resetDelay);
  playedThisFrame.clear();
}

void SoundManager::playOnceInFrame(const SoundBuilder& builder) {
  // The clip is marked when the request is accepted, not when it sounds: a repeat within the
  // window is dropped even while the first is still waiting out its delay.
  if (builder.clip && acceptOnce(builder.clip)) playClip(builder);
}

void SoundManager::playOnceInFrame(const ClipAsset& clip) {
  if (clip && acceptOnce(clip)) playClip(clip, 1);
}

void SoundManager::playButtonClick() { playClip(buttonClick, 1); }
void SoundManager::playResourceCollectFlying() { playClip(resourceCollect, 1); }
void SoundManager::playResultPositive() { playClip(resultPositive); }
void SoundManager::playResultNegative() { playClip(resultNegative); }
void SoundManager::playReward() { playClip(reward); }
void SoundManager::playChoppingTree() { playOnceInFrame(choppingTree); }
void SoundManager::playHittingMonster() { playOnceInFrame(hittingMonster); }

void SoundManager::setSoundVolume(float volume) {
  // Lasts on each source only until its next effect, when playClip sets the settings volume again.
  for (const engine::Ref<engine::AudioSource>& source : soundSources)
    if (engine::AudioSource* s = source.get()) s->setVolume(volume);
}

void SoundManager::setMusicVolume(float) {}

// ---- the stoppable source ----

engine::Ref<engine::AudioSource> SoundManager::playClipStoppable(const SoundBuilder& builder) {
  return playStoppable(builder, false);
}

engine::Ref<engine::AudioSource> SoundManager::playClipStoppableImmediate(const SoundBuilder& builder) {
  return playStoppable(builder, true);
}

engine::Ref<engine::AudioSource> SoundManager::playStoppable(const SoundBuilder& builder, bool immediate) {
  engine::AudioSource* source = stoppableSource.get();
  if (!builder.clip || !source) return {};
  std::shared_ptr<engine::AudioClip> clip = playableClip(builder.clip);
  // Stopping first makes a repeat of the same clip start from its beginning.
  if (source->isPlaying() && source->clip() == clip) source->stop();
  // No one-shot is used here, so the source's own volume has to carry the scale: 0.5 at a settings
  // volume of 0.8 gives 0.4.
  source->setVolume(builder.volumeScale * GameSettings::soundFx());
  source->setLoop(builder.loop);
  source->setClip(std::move(clip));
  // The immediate form ignores the request's delay.
  if (immediate)
    source->play();
  else
    source->playDelayed(builder.delay / gameSpeed());
  return stoppableSource;
}

// ---- music ----

void SoundManager::playMusic(const SoundBuilder& builder) {
  if (!builder.clip) return;
  if (builder.delay != 0)
    startRoutine(playMusicDelayed(builder, builder.delay / gameSpeed()));
  else
    playMusic(builder.clip, builder.volumeScale, builder.loop);
}

// Takes the whole request by value, for the same reason as playClipDelayed. Until the wait ends,
// the current music and its volume scale stay as they are.
engine::Routine SoundManager::playMusicDelayed(SoundBuilder builder, float delay) {
  co_await engine::seconds(delay);
  playMusic(builder.clip, builder.volumeScale, builder.loop);
}

void SoundManager::playMusic(const ClipAsset& clip, float volumeScale, bool loop) {
  engine::AudioSource* source = musicSource.get();
  if (!clip || !source) return;
  // Kept because later volume events and fade-ins must multiply the settings volume by the scale
  // of this piece.
  musicVolumeScale = volumeScale;
  // Must come before the new volume is set: a fade still running from the previous piece would go
  // on changing it.
  engine::tween::killTarget(source);
  source->setClip(playableClip(clip));
  source->setVolume(musicVolumeScale * GameSettings::music());
  source->setLoop(loop);
  source->play();
  engine::trace::emit(Texts::traceMusic, {{"clip", clip->path()}, {"loop", loop}});
}

void SoundManager::stopMusic() {
  if (engine::AudioSource* source = musicSource.get()) source->stop();
}

void SoundManager::pauseMusic() {
  if (engine::AudioSource* source = musicSource.get()) source->pause();
}

void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
  if (engine::AudioSource* source = musicSource.get()) source->setVolume(0);
  // The target is worked out once, as the fade starts: music volume 0.8 with scale 0.5 rises to
  // 0.4.
  fadeMusicTo(GameSettings::music() * musicVolumeScale, duration, std::move(onComplete));
}

void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) {
  // musicVolumeScale is left alone, so a later fadeInMusic returns to the same level.
  fadeMusicTo(0, duration, std::move(onComplete));
}

void SoundManager::fadeMusicTo(float volume, float duration, std::function<void()> onComplete) {
  engine::AudioSource* source = musicSource.get();
  if (!source) {
    // Nothing to fade: a caller waiting for the end goes on.
    if (onComplete) onComplete();
    return;
  }
  // Keeps one fade at a time on the source; two would pull its volume towards different targets.
  engine::tween::killTarget(source);
  engine::tween::Tween fade = engine::tween::fade(*source, volume, duration);
  fade.setEase(engine::tween::Ease::Linear);
  if (onComplete) fade.onComplete(std::move(onComplete));
}

void SoundManager::onEvent(UpdateMusicVolumeEvent) {
  if (engine::AudioSource* source = musicSource.get()) source->setVolume(musicVolumeScale * GameSettings::music());
}

// ---- adverts ----

void SoundManager::onEvent(AdActionEvent e) {
  engine::AudioSource* music = musicSource.get();
  const bool show = e.adAction == AdActionEvent::AdAction::Show;
  if (show) {
    // Remembered so that hiding the advert does not start music that was already paused or stopped
    // before it.
    wasMusicPlaying = music && music->isPlaying();
    if (music) music->pause();
  } else if (music && wasMusicPlaying) {
    music->unPause();
  }
  // Ring sources are paused rather than stopped, so effects cut short by the advert can carry on
  // afterwards.
  for (const engine::Ref<engine::AudioSource>& source : soundSources)
    if (engine::AudioSource* s = source.get()) show ? s->pause() : s->unPause();
  // The stoppable source is not paused above; the listener's volume is what silences it.
  engine::AudioListener::setVolume(show ? 0.f : 1.f);
}

}  // namespace game
