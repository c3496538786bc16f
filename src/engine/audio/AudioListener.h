#pragma once
// The listener: global volume and pause over every source.
#include <memory>

namespace engine {

class AudioDevice;

namespace AudioListener {
void setVolume(float volume);  // clamped to [0, 1]
float volume();
void setPaused(bool paused);
bool paused();
}  // namespace AudioListener

namespace Audio {
/// Replaces the output device (the Sdl backend installs the mixer); voices in flight are dropped.
void setDevice(std::unique_ptr<AudioDevice> device);
AudioDevice* device();
/// Voices currently sounding or held by a pause.
int voiceCount();
inline constexpr int MaxVoices = 32;
}  // namespace Audio

}  // namespace engine
