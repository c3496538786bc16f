#pragma once
// Plays clips: one main clip plus any number of one-shots, within the engine's 32 voices.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class AudioClip;
namespace detail {
class AudioSystem;
}

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
  float volume() const { return volume_; }
  void setVolume(float v);
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }
  void setMute(bool on);
  bool playOnEnable() const { return playOnEnable_; }
  void setPlayOnEnable(bool on) { playOnEnable_ = on; }

  /// (Re)starts the main clip from 0.
  void play();
  /// Starts the main clip after s seconds of real time (the time scale does not apply).
  void playDelayed(float seconds);
  /// An extra voice that leaves the main clip alone.
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void pause();
  void unPause();
  /// Stops the main clip, a scheduled start and the one-shots.
  void stop();
  /// Main clip playing or scheduled, and not paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Position of the main clip in seconds.
  float time() const;

 protected:
  void engineEnable() override;
  void engineDisable() override;
  void engineDestroy() override;

 private:
  friend class detail::AudioSystem;
  /// Live and holding a clip; otherwise one warning line.
  bool canPlay(const AudioClip* clip, const char* missingClip) const;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = false;
  bool paused_ = false;
  float delay_ = -1;  // >= 0 while a start is scheduled
  int mainVoice_ = -1;
};

}  // namespace engine
