#pragma once
// The audio device of the Sdl backend: one SDL_mixer channel per voice.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;
  bool isOpen() const { return open_; }

  void start(int voice, InstanceId source, const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void setVolume(int voice, float volume) override;
  void setPausedAll(bool paused) override;

 private:
  struct Chunk;
  Chunk* chunkFor(const AudioClip& clip);
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Chunk>> chunks_;  // decoded clips by path
};

}  // namespace engine
