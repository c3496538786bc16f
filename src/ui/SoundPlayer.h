#pragma once
// SoundPlayer: plays its request through the sound manager when its object is switched on (one
// frame later), unless it is played by hand or has already played once when it plays only once.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/SoundBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoundPlayer : public engine::Behaviour {
 public:
  SoundBuilder soundBuilder;
  bool playManually = false;
  bool playOnce = false;
  bool hasPlayed = false;
  /// The source the sound plays on. The manager's ring hands none back, so it stays empty and the
  /// fades below have nothing to act on: the sound plays plainly.
  engine::Ref<engine::AudioSource> playingSource;

  void playClip() { playClip(0); }
  /// With a positive fadeDuration, playingSource's volume rises from 0 over it.
  void playClip(float fadeDuration);
  /// playingSource's volume falls to 0 over fadeOutDuration, then it pauses (at once for 0).
  void pause(float fadeOutDuration);

 protected:
  void onEnable() override;
};

}  // namespace game
