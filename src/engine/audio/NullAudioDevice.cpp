/*
 * Stands in for real output by logging each device call with its frame number, so that playback
 * can be checked without sound. Open voices are remembered from start to stop, which lets later
 * calls that carry only a voice id be logged with their source and clip.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine::testing {

void NullAudioDevice::record(AudioCall c) {
  Engine* e = Engine::currentOrNull();
  c.frame = e ? e->frameCount() : 0;
  // A start already carries its own source and clip; other calls copy them from the open voice.
  for (auto& [v, s] : voices_)
    if (v == c.voice && c.what != "start") c.source = s.source, c.clip = s.clip;
  calls_.push_back(std::move(c));
}

void NullAudioDevice::start(int voice, InstanceId source, const AudioClip& clip, float volume, bool loop) {
  AudioCall c{"start", voice, source, clip.path(), volume, loop, 0};
  // Voice ids are reused, so an old entry under this id is replaced.
  std::erase_if(voices_, [&](auto& p) { return p.first == voice; });
  voices_.emplace_back(voice, c);
  record(c);
}
AudioCall NullAudioDevice::make(const char* what, int voice) {
  AudioCall c;
  c.what = what;
  c.voice = voice;
  return c;
}

void NullAudioDevice::stop(int voice) {
  // Recorded before the entry is erased, or the call would lack its source and clip.
  record(make("stop", voice));
  std::erase_if(voices_, [&](auto& p) { return p.first == voice; });
}
void NullAudioDevice::pause(int voice) { record(make("pause", voice)); }
void NullAudioDevice::resume(int voice) { record(make("resume", voice)); }
void NullAudioDevice::setVolume(int voice, float volume) {
  AudioCall c = make("volume", voice);
  c.volume = volume;
  record(c);
}
// Voice -1 stands for all voices and matches no entry, as AudioSystem numbers voices from 0.
void NullAudioDevice::setPausedAll(bool paused) { record(make(paused ? "pauseAll" : "resumeAll", -1)); }

int NullAudioDevice::count(std::string_view what) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) { return c.what == what; }));
}

}  // namespace engine::testing
