#pragma once
// Where voices go: the Null device (headless, tests) or the mixer (Sdl).
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void start(int voice, InstanceId source, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  /// The listener's global pause.
  virtual void setPausedAll(bool paused) = 0;
};

}  // namespace engine
