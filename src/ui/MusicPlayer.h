#pragma once
// MusicPlayer: music on a source of its own (the lobby pages' tracks), at the music volume, paused
// while an advert shows. It plays when its object is switched on (one frame later) unless played by
// hand or already played once when it plays only once.
#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/SoundBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class MusicPlayer : public engine::Behaviour,
                    public IEventListener<UpdateMusicVolumeEvent>,
                    public IEventListener<AdActionEvent> {
 public:
  SoundBuilder soundBuilder;
  /// Its own source; its object's source when none is set.
  engine::Ref<engine::AudioSource> audioSource;
  bool playManually = false;
  bool playOnce = false;
  bool hasPlayed = false;
  /// Whether the source was playing when the last advert started.
  bool wasPlaying = false;

  void playClip() { playClip(0); }
  /// Starts the track after its delay (seconds, not divided by the game speed); with a positive
  /// fadeDuration the volume rises from 0 over it.
  void playClip(float fadeDuration);
  /// The volume falls to 0 over fadeOutDuration, then the source pauses (at once for 0).
  void pause(float fadeOutDuration);
  /// The clip's length in seconds; 0 without a clip.
  float getLength() const;
  void setLoop(bool isLoop);

  void onEvent(UpdateMusicVolumeEvent) override;
  void onEvent(AdActionEvent e) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
