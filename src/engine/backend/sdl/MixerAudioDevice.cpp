/*
 * Plays engine voices through SDL_mixer, using the voice number directly as the mixer channel. A
 * clip is decoded when it is first started and kept in chunks_ until the device is destroyed, so
 * later starts of the same path reuse it. If the constructor fails, open_ stays false and the
 * playback calls do nothing.
 */
#include "engine/backend/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

namespace engine {

struct MixerAudioDevice::Chunk {
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

MixerAudioDevice::MixerAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::error(std::string("Audio: SDL audio did not start: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::error(std::string("Audio: the mixer did not open: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(Audio::MaxVoices);
  open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks are freed after the channels are halted, so none is still playing, and before the mixer
  // closes.
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Chunk* MixerAudioDevice::chunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.path());
  if (it != chunks_.end()) return it->second.get();
  auto c = std::make_unique<Chunk>();
  if (!clip.bytes().empty()) {
    // The 1 passed to the loader makes it close rw, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    c->chunk = Mix_LoadWAV_RW(rw, 1);
  }
  // A failed decode is stored too, as an empty Chunk, so the warning comes once per path.
  if (!c->chunk) log::warning("Audio: cannot decode '" + clip.path() + "': " + Mix_GetError());
  Chunk* out = c.get();
  chunks_.emplace(clip.path(), std::move(c));
  return out;
}

void MixerAudioDevice::start(int voice, InstanceId, const AudioClip& clip, float volume, bool loop) {
  if (!open_) return;
  Chunk* c = chunkFor(clip);
  if (!c->chunk) return;
  // Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6 and gives 90, not 89.
  Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
  if (Mix_PlayChannel(voice, c->chunk, loop ? -1 : 0) < 0)
    log::warning("Audio: cannot play '" + clip.path() + "': " + Mix_GetError());
}

void MixerAudioDevice::stop(int voice) {
  if (open_) Mix_HaltChannel(voice);
}
void MixerAudioDevice::pause(int voice) {
  if (open_) Mix_Pause(voice);
}
void MixerAudioDevice::resume(int voice) {
  if (open_) Mix_Resume(voice);
}
void MixerAudioDevice::setVolume(int voice, float volume) {
  if (open_) Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}
void MixerAudioDevice::setPausedAll(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace engine
