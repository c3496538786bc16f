/*
 * Declares the engine module behind AudioSource, AudioListener and Audio. It owns the device and
 * the voices, while sources are only pointed to and must be removed through stopAll before they
 * are destroyed.
 */
#pragma once
// Voices, their positions on real time, and the output device.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Module.h"

namespace engine {
class AudioClip;
class AudioDevice;
class AudioSource;
namespace detail {

class AudioSystem final : public Module {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;
  void phase(Phase p) override;
  void shutdown() override;

  AudioDevice& device() { return *device_; }
  void setDevice(std::unique_ptr<AudioDevice> d);
  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float v);
  bool listenerPaused() const { return listenerPaused_; }
  void setListenerPaused(bool p);
  int voiceCount() const { return static_cast<int>(voices_.size()); }

  // From sources.
  void playMain(AudioSource& s);
  void schedule(AudioSource& s);
  void playOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale);
  void pause(AudioSource& s, bool paused);
  void stopAll(AudioSource& s);
  void volumeChanged(AudioSource& s);
  float position(const AudioSource& s) const;

 private:
  struct Voice {
    int id;
    // Not owned.
    AudioSource* source;
    // Shared ownership keeps the clip alive while it sounds, even if the source is given another
    // one.
    std::shared_ptr<AudioClip> clip;
    // The one-shot's volume scale; 1 for main clips.
    float scale;
    bool main;
    bool loop;
    // Seconds into the clip, counted by advance and not read from the device.
    float position;
  };
  float outputVolume(const AudioSource& s, float scale) const;
  int startVoice(AudioSource& s, std::shared_ptr<AudioClip> clip, float scale, bool main, bool loop);
  void stopVoice(std::size_t index);
  void advance(float dt);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;  // in start order
  // Sources whose delay_ is counting down, each listed at most once.
  std::vector<AudioSource*> scheduled_;
  int nextVoiceId_ = 1;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  // Real time at the last Animation phase, from which the next step is measured.
  double lastRealtime_ = 0;
};

}  // namespace detail
}  // namespace engine
