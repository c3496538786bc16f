#pragma once
// The silent device: records every call with the frame it was made in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::testing {

struct AudioCall {
  std::string what;  // start, stop, pause, resume, volume, pauseAll, resumeAll
  int voice = -1;
  InstanceId source = 0;
  std::string clip;
  float volume = 0;
  bool loop = false;
  std::int64_t frame = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  void start(int voice, InstanceId source, const AudioClip& clip, float volume, bool loop) override;
  void stop(int voice) override;
  void pause(int voice) override;
  void resume(int voice) override;
  void setVolume(int voice, float volume) override;
  void setPausedAll(bool paused) override;

  const std::vector<AudioCall>& calls() const { return calls_; }
  int count(std::string_view what) const;
  void clear() { calls_.clear(); }

 private:
  static AudioCall make(const char* what, int voice);
  void record(AudioCall c);
  std::vector<AudioCall> calls_;
  std::vector<std::pair<int, AudioCall>> voices_;  // voice -> its start
};

}  // namespace engine::testing
