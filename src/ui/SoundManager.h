#pragma once
// SoundManager: all game sound. Short effects go round a small ring of sources strictly in turn,
// one stoppable source holds a sound that may be cut off or restarted, and one music source plays
// the music with fades. Effects take the player's effects volume when they start; the music follows
// the music volume as it changes; an advert being shown silences everything until it hides.
#include <functional>
#include <memory>
#include <vector>

#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/SoundBuilder.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

using ClipAsset = std::shared_ptr<const engine::AudioClip>;

/// The clip as an audio source takes it (sources never change a clip).
std::shared_ptr<engine::AudioClip> playableClip(const ClipAsset& clip);

class SoundManager : public SingletonBehaviour<SoundManager>,
                     public IEventListener<UpdateMusicVolumeEvent>,
                     public IEventListener<AdActionEvent> {
 public:
  /// Ring sources the builder makes unless told otherwise.
  static constexpr int defaultRingSize = 5;
  /// How long playOnceInFrame holds a clip back, in seconds of scaled time.
  static constexpr float resetDelay = 0.1f;

  /// Makes a sound manager object at the root of the active scene: ringSize effect sources, the
  /// music and the stoppable source, and the game's clips. Left switched off when active is false
  /// (a start-up object switched on later).
  static engine::Ref<engine::SceneObject> build(bool active = true, int ringSize = defaultRingSize);

  ClipAsset buttonClick;
  ClipAsset resourceCollect;
  SoundBuilder resultPositive;
  SoundBuilder resultNegative;
  SoundBuilder reward;
  SoundBuilder choppingTree;
  SoundBuilder hittingMonster;
  std::vector<engine::Ref<engine::AudioSource>> soundSources;
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> stoppableSource;

  /// The volume scale of the music now set.
  float musicVolumeScale = 1;
  /// The ring source the next effect goes to.
  int nextSourceIndex = 0;
  /// Whether the music was playing when the last advert started.
  bool wasMusicPlaying = false;
  /// Clips played through playOnceInFrame in the current window.
  std::vector<ClipAsset> playedThisFrame;

  /// An effect from a request, after its delay (divided by the game speed) when it has one.
  void playClip(const SoundBuilder& builder);
  /// An effect now, as a one-shot on the next ring source at the effects volume.
  void playClip(const ClipAsset& clip, float volumeScale);
  /// An effect unless the same clip was accepted within the current window.
  void playOnceInFrame(const SoundBuilder& builder);
  void playOnceInFrame(const ClipAsset& clip);
  void playButtonClick();
  void playResourceCollectFlying();
  void playResultPositive();
  void playResultNegative();
  void playReward();
  void playChoppingTree();
  void playHittingMonster();
  /// The request on the stoppable source after its delay (the source's own delayed start): the
  /// source, for the caller to stop or inspect later; empty for an empty request.
  engine::Ref<engine::AudioSource> playClipStoppable(const SoundBuilder& builder);
  /// The same, starting at once.
  engine::Ref<engine::AudioSource> playClipStoppableImmediate(const SoundBuilder& builder);
  /// Sets and starts the music from a request, after its delay when it has one.
  void playMusic(const SoundBuilder& builder);
  void playMusic(const ClipAsset& clip, float volumeScale, bool loop);
  void stopMusic();
  void pauseMusic();
  /// From silence up to the music volume, linearly; onComplete may be empty.
  void fadeInMusic(float duration, std::function<void()> onComplete);
  /// Down to silence, linearly; the music goes on playing silently.
  void fadeOutMusic(float duration, std::function<void()> onComplete);
  /// Sets the volume of every ring source.
  void setSoundVolume(float volume);
  /// Does nothing: the music follows the settings through UpdateMusicVolumeEvent.
  void setMusicVolume(float volume);

  void onEvent(UpdateMusicVolumeEvent) override;
  void onEvent(AdActionEvent e) override;

  /// The game speed that divides every sound delay.
  static float gameSpeed();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::AudioSource> playStoppable(const SoundBuilder& builder, bool immediate);
  /// False when the clip is held back by the once-per-window rule; else holds it back from now.
  bool acceptOnce(const ClipAsset& clip);
  engine::Routine playClipDelayed(ClipAsset clip, float volumeScale, float delay);
  engine::Routine playMusicDelayed(SoundBuilder builder, float delay);
  engine::Routine clearPlayedThisFrame();
  /// Stops the music's running fade and starts a linear one to volume.
  void fadeMusicTo(float volume, float duration, std::function<void()> onComplete);
  bool warnedNoRing_ = false;
};

}  // namespace game
