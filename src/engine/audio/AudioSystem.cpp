/*
 * Runs audio playback: AudioSource calls find the AudioSystem module of the current engine, which
 * keeps the list of voices and tells the output device what to start, stop or change. Once per
 * frame, phase moves scheduled starts and voice positions forward on real time and stops voices
 * whose clip has ended. The system writes mainVoice_ and delay_ back into the sources, and
 * isPlaying reads them. Voices and the schedule hold raw source pointers, so a source must call
 * stopAll before it goes away, as its destructor does.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/io/Resources.h"

namespace engine {
namespace detail {

// A null device is replaced by the silent one, so device_ can be used without checks.
AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  if (!device_) device_ = std::make_unique<testing::NullAudioDevice>();
  // Clip files by extension; the length comes from the header or the .clip.json sidecar.
  for (const char* ext : {".ogg", ".wav", ".mp3"})
    Resources::registerLoader<AudioClip>(ext, [](const AssetFile& f) -> std::shared_ptr<const AudioClip> {
      return AudioClip::fromFile(f.file, f.path);
    });
}

// Sources may outlive the system, so their voice ids are reset and they no longer report a playing
// main clip.
AudioSystem::~AudioSystem() {
  for (Voice& v : voices_)
    if (v.source) v.source->mainVoice_ = -1;
}

void AudioSystem::shutdown() {
  while (!voices_.empty()) stopVoice(voices_.size() - 1);
  scheduled_.clear();
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> d) {
  // Ignoring null keeps device_ valid at all times.
  if (!d) return;
  while (!voices_.empty()) stopVoice(voices_.size() - 1);
  // The voices were stopped above while the old device still existed. Scheduled starts are kept
  // and will sound on the new device, which is first told the current pause state.
  device_ = std::move(d);
  device_->setPausedAll(listenerPaused_);
}

void AudioSystem::phase(Phase p) {
  if (p != Phase::Animation) return;
  double now = Engine::current().timeState().realtimeSinceStartup;
  float dt = static_cast<float>(now - lastRealtime_);
  // Updated even while the listener is paused; otherwise a 10-second pause would arrive as one
  // 10-second step on resuming.
  lastRealtime_ = now;
  if (!listenerPaused_ && dt > 0) advance(dt);
}

// Only the source volume is clamped here, so a scale above 1 can raise the result: volume 0.5,
// scale 2 and listener volume 0.5 give 0.5.
float AudioSystem::outputVolume(const AudioSource& s, float scale) const {
  if (s.mute_) return 0;
  return Mathf::clamp01(s.volume_) * scale * listenerVolume_;
}

int AudioSystem::startVoice(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale, bool main, bool loop) {
  if (static_cast<int>(voices_.size()) >= Audio::MaxVoices) {
    // Voices are in start order, so the first one that is not main is the oldest one-shot. It
    // gives way, whichever source owns it; main clips are never cut off to make room.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.main; });
    if (oldest == voices_.end()) {
      log::warning("AudioSource '" + s.object().name() + "': all " + std::to_string(Audio::MaxVoices) +
                   " voices hold main clips; not played");
      return -1;
    }
    stopVoice(static_cast<std::size_t>(oldest - voices_.begin()));
  }
  // Takes the lowest free id: with 0, 1 and 3 in use, the new voice gets 2. Ids are therefore
  // reused once a voice has stopped.
  int id = 0;
  while (std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; })) ++id;
  voices_.push_back({id, &s, clip, scale, main, loop, 0});
  device_->start(id, s.instanceId(), *clip, outputVolume(s, scale), loop);
  // A one-shot can be started on a paused source; its voice is held until unPause.
  if (s.paused_) device_->pause(id);
  return id;
}

void AudioSystem::stopVoice(std::size_t index) {
  // Copied because the erase invalidates the element. The copy also keeps the clip alive until the
  // device has been told to stop.
  Voice v = voices_[index];
  voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
  // The id check leaves mainVoice_ alone if it already names another voice.
  if (v.main && v.source && v.source->mainVoice_ == v.id) v.source->mainVoice_ = -1;
  device_->stop(v.id);
}

// Restarts the main clip: a pending start is cancelled and the old main voice stopped first, so a
// source has at most one main voice. If no voice is free, mainVoice_ becomes -1 and the source
// does not count as playing.
void AudioSystem::playMain(AudioSource& s) {
  std::erase(scheduled_, &s);
  s.delay_ = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].source == &s && voices_[i].main) {
      stopVoice(i);
      break;
    }
  s.mainVoice_ = startVoice(s, s.clip_, 1, true, s.loop_);
}

// Silences the current main clip at once, not when the delay runs out. The caller must have set
// delay_ already.
void AudioSystem::schedule(AudioSource& s) {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].source == &s && voices_[i].main) {
      stopVoice(i);
      break;
    }
  // Scheduling again only replaces the delay; a second entry would count it down twice per frame.
  if (std::find(scheduled_.begin(), scheduled_.end(), &s) == scheduled_.end()) scheduled_.push_back(&s);
}

void AudioSystem::playOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale) {
  startVoice(s, std::move(clip), scale, false, false);
}

// Affects the main clip and the one-shots of the source alike.
void AudioSystem::pause(AudioSource& s, bool paused) {
  for (Voice& v : voices_)
    if (v.source == &s) paused ? device_->pause(v.id) : device_->resume(v.id);
}

void AudioSystem::stopAll(AudioSource& s) {
  std::erase(scheduled_, &s);
  s.delay_ = -1;
  // Walks backwards because stopVoice erases the entry and shifts the later ones down.
  for (std::size_t i = voices_.size(); i-- > 0;)
    if (voices_[i].source == &s) stopVoice(i);
}

void AudioSystem::volumeChanged(AudioSource& s) {
  // The scale stored in the voice is applied again, so a one-shot keeps its relative loudness.
  for (Voice& v : voices_)
    if (v.source == &s) device_->setVolume(v.id, outputVolume(s, v.scale));
}

void AudioSystem::setListenerVolume(float v) {
  listenerVolume_ = Mathf::clamp01(v);
  for (Voice& voice : voices_) device_->setVolume(voice.id, outputVolume(*voice.source, voice.scale));
}

void AudioSystem::setListenerPaused(bool p) {
  // The device hears only of real changes, not of repeated calls.
  if (p == listenerPaused_) return;
  listenerPaused_ = p;
  device_->setPausedAll(p);
}

// Gives 0 when there is no main voice, which includes a start that is still scheduled.
float AudioSystem::position(const AudioSource& s) const {
  for (const Voice& v : voices_)
    if (v.source == &s && v.main) return v.position;
  return 0;
}

void AudioSystem::advance(float dt) {
  // Scheduled starts first, so a start and its first advance share this frame's time.
  std::vector<AudioSource*> due;
  // Due sources are gathered first and removed afterwards, so scheduled_ does not change while it
  // is iterated. A paused source keeps its remaining delay.
  for (AudioSource* s : scheduled_) {
    if (s->paused_) continue;
    s->delay_ -= dt;
    // The small tolerance treats a rounding remainder as expired instead of waiting another frame.
    if (s->delay_ <= 1e-6f) due.push_back(s);
  }
  for (AudioSource* s : due) {
    std::erase(scheduled_, s);
    s->delay_ = -1;
    s->mainVoice_ = startVoice(*s, s->clip_, 1, true, s->loop_);
  }
  for (std::size_t i = 0; i < voices_.size();) {
    Voice& v = voices_[i];
    // A main voice started just above stays at 0 for this frame: a delay of 0.05 s that expires in
    // a 0.1 s step gives no head start.
    bool fresh = std::find(due.begin(), due.end(), v.source) != due.end() && v.main;
    if (v.source->paused_ || fresh) {
      ++i;
      continue;
    }
    v.position += dt;
    float len = v.clip->length();
    if (v.position >= len) {
      if (v.loop && len > 0) {
        // Keeps the overshoot, even over several rounds: in a 2-second loop, 2.3 becomes 0.3 and 5
        // becomes 1. A clip of length 0 cannot loop and is stopped.
        v.position = std::fmod(v.position, len);
      } else {
        stopVoice(i);
        // The index stays put, since the next voice has moved into this slot.
        continue;
      }
    }
    ++i;
  }
}

}  // namespace detail

namespace {
// Finds the audio module and logs an error naming the operation when there is none. Teardown and
// time() do their own lookup to stay quiet.
detail::AudioSystem* audio(const char* what) {
  Engine* e = Engine::currentOrNull();
  detail::AudioSystem* a = e ? e->findModule<detail::AudioSystem>() : nullptr;
  if (!a) log::error(std::string("Audio: ") + what + ": no engine");
  return a;
}
}  // namespace

// ---- AudioSource ------------------------------------------------------------------------------

AudioSource::~AudioSource() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* a = e->findModule<detail::AudioSystem>()) a->stopAll(*this);
}

void AudioSource::setVolume(float v) {
  // Stored before the lookup, so the setting survives even when there is no engine to apply it.
  volume_ = Mathf::clamp01(v);
  if (auto* a = audio("setVolume")) a->volumeChanged(*this);
}

void AudioSource::setMute(bool on) {
  mute_ = on;
  if (auto* a = audio("setMute")) a->volumeChanged(*this);
}

bool AudioSource::canPlay(const AudioClip* clip, const char* missingClip) const {
  // Being disabled is reported ahead of a missing clip; at most one warning is written per call.
  const char* why = !isLive() || isPending() ? "cannot play while disabled" : (!clip ? missingClip : nullptr);
  if (why) log::warning("AudioSource '" + object().name() + "': " + why);
  return why == nullptr;
}

void AudioSource::play() {
  if (!canPlay(clip_.get(), "no clip to play")) return;
  // Must be cleared before the voice starts, or startVoice would pause it at once.
  paused_ = false;
  if (auto* a = audio("play")) a->playMain(*this);
}

void AudioSource::playDelayed(float seconds) {
  if (!canPlay(clip_.get(), "no clip to play")) return;
  paused_ = false;
  auto* a = audio("playDelayed");
  if (!a) return;
  if (seconds <= 0) {
    a->playMain(*this);
    return;
  }
  // Set before schedule, which relies on it; from here isPlaying is true although no voice exists
  // yet.
  delay_ = seconds;
  a->schedule(*this);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!canPlay(clip.get(), "playOneShot without a clip")) return;
  if (auto* a = audio("playOneShot")) a->playOneShot(*this, std::move(clip), volumeScale);
}

void AudioSource::pause() {
  if (paused_) return;
  paused_ = true;
  if (auto* a = audio("pause")) a->pause(*this, true);
}

void AudioSource::unPause() {
  if (!paused_) return;
  paused_ = false;
  if (auto* a = audio("unPause")) a->pause(*this, false);
}

void AudioSource::stop() {
  paused_ = false;
  if (auto* a = audio("stop")) a->stopAll(*this);
}

// The main clip alone counts: a source with only one-shots sounding is not playing.
bool AudioSource::isPlaying() const { return !paused_ && (mainVoice_ >= 0 || delay_ >= 0); }

float AudioSource::time() const {
  Engine* e = Engine::currentOrNull();
  auto* a = e ? e->findModule<detail::AudioSystem>() : nullptr;
  return a ? a->position(*this) : 0.f;
}

void AudioSource::engineEnable() {
  // The clip is checked here so that enabling a source without one does not log a warning.
  if (playOnEnable_ && clip_) play();
}

void AudioSource::engineDisable() {
  // A source disabled while paused starts unpaused when enabled again; its voices and scheduled
  // start are dropped, not resumed.
  paused_ = false;
  if (Engine* e = Engine::currentOrNull())
    if (auto* a = e->findModule<detail::AudioSystem>()) a->stopAll(*this);
}

void AudioSource::engineDestroy() { engineDisable(); }

// ---- Listener and device ------------------------------------------------------------------------

namespace AudioListener {
void setVolume(float v) {
  if (auto* a = audio("AudioListener::setVolume")) a->setListenerVolume(v);
}
float volume() {
  auto* a = audio("AudioListener::volume");
  // Without an engine, the default full volume is reported.
  return a ? a->listenerVolume() : 1.f;
}
void setPaused(bool p) {
  if (auto* a = audio("AudioListener::setPaused")) a->setListenerPaused(p);
}
bool paused() {
  auto* a = audio("AudioListener::paused");
  return a && a->listenerPaused();
}
}  // namespace AudioListener

namespace Audio {
void setDevice(std::unique_ptr<AudioDevice> device) {
  if (auto* a = audio("setDevice")) a->setDevice(std::move(device));
}
AudioDevice* device() {
  auto* a = audio("device");
  // The system keeps ownership; the pointer is no longer valid once setDevice has installed
  // another device.
  return a ? &a->device() : nullptr;
}
int voiceCount() {
  auto* a = audio("voiceCount");
  return a ? a->voiceCount() : 0;
}
}  // namespace Audio

}  // namespace engine
