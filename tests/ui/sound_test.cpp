// The sound manager's ring, the once-per-window rule, the stoppable source, the music with its
// volumes and fades, adverts, the playlist and the players, all on the silent audio device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "data/GameSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/Fixture.h"
#include "ui/BgmMeta.h"
#include "ui/MusicPlayer.h"
#include "ui/SoundAgents.h"
#include "ui/SoundManager.h"
#include "ui/SoundPlayer.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using game::ClipAsset;
using game::SoundBuilder;
using game::SoundManager;

// The half-second default is what the playlist timing rests on: 30 frames of sound plus the
// one-second gap make 90 frames from track to track.
ClipAsset clip(const char* name, float seconds = 0.5f) { return AudioClip::withLength(name, seconds); }
// Builds a request that plays at full scale, at once and without looping, so a test spells out
// only what it changes.
SoundBuilder request(ClipAsset c, float volumeScale = 1, float delay = 0, bool loop = false) {
  SoundBuilder b;
  b.clip = std::move(c);
  b.volumeScale = volumeScale;
  b.delay = delay;
  b.loop = loop;
  return b;
}

// Gives each test its own manager with a ring of three effect sources beside the music source and
// the stoppable one. The audio device logs its calls, and most tests judge the manager by that
// log.
class Sound : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    obj = SoundManager::build(true, 3);
    manager = obj->getComponent<SoundManager>();
  }
  /// The ring position of each effect started so far ("m" for the music, "s" for the stoppable).
  std::vector<std::string> startedOn() {
    // Turns the log into "where:clip" entries by matching source ids, so it needs the manager's
    // sources alive. Only calls since the last audio().clear() count. "?" stays for a source the
    // manager does not own, such as the one a MusicPlayer plays on.
    std::vector<std::string> out;
    for (const auto& c : audio().calls()) {
      if (c.what != "start") continue;
      std::string where = "?";
      for (std::size_t i = 0; i < manager->soundSources.size(); ++i)
        if (manager->soundSources[i]->instanceId() == c.source) where = std::to_string(i);
      if (manager->musicSource->instanceId() == c.source) where = "m";
      if (manager->stoppableSource->instanceId() == c.source) where = "s";
      out.push_back(where + ":" + c.clip);
    }
    return out;
  }
  // Counts starts on every source, music included, since the log was last cleared.
  int starts() { return audio().count("start"); }

  engine::Ref<engine::SceneObject> obj;
  // Points into the object held by obj, so it is good only as long as that object lives.
  SoundManager* manager = nullptr;
};

TEST_F(Sound, EffectsGoRoundTheRingStrictlyInTurnAtTheEffectsVolume) {
  game::GameSettings::setSoundFxVolume(0.5f);
  // Two clips over three positions make the turn visible: the fourth play is b on position 0,
  // where a played first, so the position depends on the count of plays and not on the clip.
  ClipAsset a = clip("a"), b = clip("b");
  // A one-shot never cuts what its source plays, so a busy source still takes its turn.
  for (const ClipAsset& c : {a, b, a, b, a}) manager->playClip(c, 0.8f);
  EXPECT_EQ(startedOn(), (std::vector<std::string>{"0:a", "1:b", "2:a", "0:b", "1:a"}));
  EXPECT_FLOAT_EQ(audio().calls().back().volume, 0.4f) << "effects volume x the request's scale";
  manager->playClip(ClipAsset{}, 1);
  EXPECT_EQ(starts(), 5) << "a missing clip plays nothing and keeps the ring where it was";
  // Five accepted plays leave the ring at 5 mod 3 = 2; the empty request did not move it.
  EXPECT_EQ(manager->nextSourceIndex, 2);
}

// Checks both sides of the due frame: silent one frame before it, started on it. At speed 2 the
// 0.5 s delay becomes 0.25 s, or 15 frames; at speed 0 there is no division and it stays at 30.
TEST_F(Sound, ARequestWaitsItsDelayOnScaledTimeDividedByTheGameSpeed) {
  struct Row {
    float gameSpeed;
    int frames;
  };
  const Row rows[] = {
      {1, 30},  // 0.5 s = 30 frames
      {2, 15},  // the speed boost halves the delay
      {0, 30},  // a stopped battle leaves the delay as it is instead of endless
  };
  for (const Row& r : rows) {
    game::BattleSession::setTimeScale(r.gameSpeed);
    // The counts below are per row, so the start logged by the row before has to go.
    audio().clear();
    manager->playClip(request(clip("late"), 1, 0.5f));
    stepFrames(r.frames - 1);
    EXPECT_EQ(starts(), 0) << r.gameSpeed;
    step();
    EXPECT_EQ(starts(), 1) << r.gameSpeed;
  }
}

// Timeline in frames: the hit is accepted at 0; at 3 the chop is accepted and the hit refused; at
// 6, 0.1 s after the first hit, both are accepted again. The window is thus longer than 0.05 s and
// no longer than 0.1 s.
TEST_F(Sound, ASameClipIsHeldBackUntilTheOldestAcceptedPlayIsAWindowOld) {
  manager->hittingMonster = request(clip("hit"));
  for (int unit = 0; unit < 10; ++unit) manager->playHittingMonster();
  EXPECT_EQ(starts(), 1) << "ten units striking in one frame make one sound";
  stepFrames(3);
  ClipAsset chop = clip("chop");
  manager->playOnceInFrame(chop);
  // A refused play takes no turn in the ring: the chop got position 1 after ten hit requests, and
  // the next accepted hit gets 2 despite this refusal.
  manager->playHittingMonster();
  EXPECT_EQ(starts(), 2) << "0.05 s later the hit is still held back; another clip is not";
  stepFrames(3);
  manager->playHittingMonster();
  manager->playOnceInFrame(chop);
  // The first play's clearing empties the whole list, so the chop is free again after only 0.05 s.
  EXPECT_EQ(startedOn(), (std::vector<std::string>{"0:hit", "1:chop", "2:hit", "0:chop"}));
}

// Walks the stoppable source through a looping clip, a restart of the same clip, a delayed
// replacement and an empty request. The volume follows the same rule as the ring: 0.5 x 0.6 = 0.3.
TEST_F(Sound, TheStoppableSourceHoldsOneClipAtATime) {
  game::GameSettings::setSoundFxVolume(0.5f);
  ClipAsset loop = clip("loop", 2), other = clip("other", 2);
  engine::Ref<AudioSource> source = manager->playClipStoppableImmediate(request(loop, 0.6f, 0, true));
  ASSERT_EQ(source, manager->stoppableSource);
  EXPECT_FLOAT_EQ(source->volume(), 0.3f);
  EXPECT_TRUE(source->loop());
  // Moves playback off the beginning, so that a time of 0 after the second request proves a
  // restart.
  step();
  // Leaves only the calls of the second request in the log, which the exact count of two relies
  // on.
  audio().clear();
  manager->playClipStoppableImmediate(request(loop));
  // Already playing that clip: cut and started again from the beginning.
  ASSERT_EQ(audio().calls().size(), 2u);
  EXPECT_EQ(audio().calls()[0].what, "stop");
  EXPECT_EQ(audio().calls()[1].what, "start");
  EXPECT_FLOAT_EQ(source->time(), 0);
  // The clip is swapped at once although its sound waits 0.25 s, and isPlaying() is already true
  // during that wait. Code that polls it cannot tell a scheduled start from an audible one.
  manager->playClipStoppable(request(other, 1, 0.25f));
  EXPECT_EQ(source->clip()->path(), "other") << "another clip replaces the one playing";
  EXPECT_TRUE(source->isPlaying()) << "its delayed start is scheduled";
  EXPECT_FALSE(manager->playClipStoppable(SoundBuilder{})) << "an empty request has no source to hand back";
}

// Follows one track through a fade in, a settings change and a fade out. The full level is the
// settings volume times the request's scale, 0.5 x 0.8 = 0.4, and each later value derives from
// it.
TEST_F(Sound, MusicFollowsTheMusicVolumeTimesItsScale) {
  game::GameSettings::setMusicVolume(0.5f);
  AudioSource& music = *manager->musicSource;
  manager->playMusic(request(clip("track", 10), 0.8f, 0, true));
  EXPECT_FLOAT_EQ(music.volume(), 0.4f);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop());
  // This is the manager's own method, not the GameSettings one of the same name, which does change
  // the volume further down.
  manager->setMusicVolume(0);
  EXPECT_FLOAT_EQ(music.volume(), 0.4f) << "setMusicVolume changes nothing";

  // Shared by both fades, so 1 and then 2 show that each finished fade calls back exactly once.
  int faded = 0;
  // The fade drops the volume to 0 in the call itself, before any frame runs. Halfway through its
  // 60 frames it stands at 0.4 x 0.5 = 0.2.
  manager->fadeInMusic(1, [&] { ++faded; });
  EXPECT_FLOAT_EQ(music.volume(), 0);
  stepFrames(30);
  EXPECT_NEAR(music.volume(), 0.2f, 1e-5f) << "linear";
  stepFrames(30);
  EXPECT_FLOAT_EQ(music.volume(), 0.4f) << "ends at music volume x scale";
  EXPECT_EQ(faded, 1);

  // The scale of the request is kept for later changes: 0.25 x 0.8 = 0.2, with no frame in
  // between.
  game::GameSettings::setMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f) << "a settings change reaches the playing music at once";

  manager->fadeOutMusic(0.5f, [&] { ++faded; });
  stepFrames(30);
  EXPECT_FLOAT_EQ(music.volume(), 0);
  EXPECT_TRUE(music.isPlaying()) << "a faded-out track plays on silently";
  EXPECT_EQ(faded, 2);
}

// The new track comes in when the one-second fade is half done. The 40 frames after it go past the
// 30 the fade had left, so a fade still running would have brought the volume to 0 by then.
TEST_F(Sound, ANewTrackStopsTheFadeOfTheOldOne) {
  AudioSource& music = *manager->musicSource;
  manager->playMusic(request(clip("one", 10)));
  manager->fadeOutMusic(1, {});
  stepFrames(30);
  manager->playMusic(request(clip("two", 10)));
  stepFrames(40);
  EXPECT_FLOAT_EQ(music.volume(), 1) << "the old fade no longer pulls the new track down";
}

// Show pauses the music and the effects and mutes the listener; Hide undoes it. Music the game had
// paused itself must not be started by the end of an advert, so its state is noted at Show.
TEST_F(Sound, AnAdvertSilencesEverythingAndResumesOnlyWhatWasPlaying) {
  struct Case {
    const char* name;
    bool musicPlaying;   // the music's state when the advert starts
    bool musicAfterHide;  // playing once it hides
  };
  const Case cases[] = {
      {"music playing", true, true},
      {"music paused before the advert stays paused", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& music = *manager->musicSource;
    manager->playMusic(request(clip("track", 10)));
    if (!c.musicPlaying) manager->pauseMusic();
    // Has to be read before playClip, which moves nextSourceIndex on to the following source. The
    // index also differs from case to case, since both share one manager.
    AudioSource& ring = *manager->soundSources[static_cast<std::size_t>(manager->nextSourceIndex)];
    manager->playClip(clip("fx", 5), 1);
    game::AdActionEvent::trigger(game::AdActionEvent::AdAction::Show, game::AdFormat::Rewarded);
    EXPECT_EQ(manager->wasMusicPlaying, c.musicPlaying);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(ring.isPaused());
    // The listener's volume is shared by all sources, so Hide has to put it back to 1, or the
    // later sounds would stay mute.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    game::AdActionEvent::trigger(game::AdActionEvent::AdAction::Hide, game::AdFormat::Rewarded);
    EXPECT_EQ(music.isPlaying(), c.musicAfterHide);
    EXPECT_FALSE(ring.isPaused()) << "effects always resume";
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  }
}

// ---- the playlist ----

class Playlist : public Sound {
 protected:
  // Sets up the component while its object is inactive, so the list and the shuffle flag are in
  // place before the playlist starts. The returned reference is good until the test destroys
  // bgm.object().
  game::BgmMeta& playlist(std::vector<SoundBuilder> tracks, bool shuffle) {
    engine::Ref<engine::SceneObject> o = engine::SceneObject::create("Bgm");
    o->setActive(false);
    auto& bgm = o->addComponent<game::BgmMeta>();
    bgm.listBgm = std::move(tracks);
    bgm.playShuffle = shuffle;
    o->setActive(true);
    return bgm;
  }
  /// The music's tracks in the order they started.
  std::vector<std::string> tracks() {
    // Keeps the music's entries only and cuts the two-character prefix: "m:a" becomes "a".
    std::vector<std::string> out;
    for (const std::string& s : startedOn())
      if (s.starts_with("m:")) out.push_back(s.substr(2));
    return out;
  }
};

// One start in the first frame and one after each of the four 90-frame stretches give the five
// tracks expected.
TEST_F(Playlist, PlaysItsTracksInOrderOrShuffledWithoutRepeats) {
  struct Case {
    const char* name;
    std::vector<const char*> list;
    bool shuffle;
    // Empty where the order is random; the test then only demands that neighbours differ, which
    // for two tracks means strict alternation.
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"in order, wrapping", {"a", "b", "c"}, false, {"a", "b", "c", "a", "b"}},
      {"shuffled pair alternates", {"a", "b"}, true, {}},
      {"a single track repeats, shuffled or not", {"a"}, true, {"a", "a", "a", "a", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio().clear();
    std::vector<SoundBuilder> list;
    // Asks for looping on purpose, so the later check shows that the playlist itself switched it
    // off. A looping clip would never end and so never make way for the next.
    for (const char* name : c.list) list.push_back(request(clip(name), 1, 0, true));
    game::BgmMeta& bgm = playlist(list, c.shuffle);
    step();
    // Each track of 0.5 s is followed 1 s after its end by the next: 90 frames apart.
    stepFrames(4 * 90);
    std::vector<std::string> got = tracks();
    ASSERT_EQ(got.size(), 5u);
    if (c.expected.empty()) {
      for (std::size_t i = 1; i < got.size(); ++i) EXPECT_NE(got[i], got[i - 1]) << "no track twice in a row";
    } else {
      EXPECT_EQ(got, c.expected);
    }
    EXPECT_FALSE(bgm.listBgm[0].loop) << "a playlist track never loops";
    engine::destroy(bgm.object());
    // Lets the destruction go through before the music is checked, and before the next case puts
    // its own playlist on the same manager.
    step();
    EXPECT_FALSE(manager->musicSource->isPlaying()) << "the playlist stops its music when it goes";
  }
}

// With volume and scale at 1, the fade ends at 1 after 60 frames. The clip lasts 5 s, so no track
// change falls into the fade.
TEST_F(Playlist, TrackStartsFadeInOverOneSecond) {
  playlist({request(clip("a", 5))}, false);
  step();
  EXPECT_FLOAT_EQ(manager->musicSource->volume(), 0);
  stepFrames(60);
  EXPECT_FLOAT_EQ(manager->musicSource->volume(), 1);
}

// A track without a clip ends the playlist even with a playable one behind it: "b" is not reached.
// The 400 frames are several times the 90 a short track and its gap take.
TEST_F(Playlist, NothingToPlayEndsThePlaylist) {
  struct Case {
    const char* name;
    std::vector<SoundBuilder> list;
  };
  const Case cases[] = {
      {"an empty list", {}},
      {"a track without a clip, before a good one", {SoundBuilder{}, request(clip("b"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::BgmMeta& bgm = playlist(c.list, false);
    stepFrames(400);
    EXPECT_EQ(starts(), 0) << "nothing played, and the routine ended instead of spinning";
    engine::destroy(bgm.object());
  }
}

TEST_F(Playlist, SwitchedOffItPausesAndStartsOverWhenSwitchedOn) {
  game::BgmMeta& bgm = playlist({request(clip("a", 5)), request(clip("b", 5))}, false);
  stepFrames(2);
  bgm.setEnabled(false);
  EXPECT_TRUE(manager->musicSource->isPaused());
  // Ten seconds, well past the six at which "b" would follow a 5 s track and its one-second gap.
  stepFrames(600);
  EXPECT_EQ(tracks(), (std::vector<std::string>{"a"})) << "the playlist routine stopped with it";
  bgm.setEnabled(true);
  stepFrames(2);
  // The place in the list outlives the switch-off: the routine begins anew, but with "b" and not
  // with "a" again.
  EXPECT_EQ(tracks(), (std::vector<std::string>{"a", "b"})) << "the next track replaces the paused one";
  EXPECT_TRUE(manager->musicSource->isPlaying());
}

// ---- players and agents ----

TEST_F(Sound, ASoundPlayerPlaysOneFrameAfterItIsSwitchedOnByItsRules) {
  struct Case {
    const char* name;
    // playManually rules out the automatic play altogether; playOnce allows only the first one,
    // and that memory survives the object being switched off and on.
    bool playManually, playOnce;
    int plays;  // after being switched on twice
  };
  const Case cases[] = {
      {"every time", false, false, 2},
      {"once", false, true, 1},
      {"by hand only", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio().clear();
    engine::Ref<engine::SceneObject> o = engine::SceneObject::create("Player");
    // The object stays inactive until the rules are set, because switching it on is what schedules
    // the play.
    o->setActive(false);
    auto& player = o->addComponent<game::SoundPlayer>();
    player.soundBuilder = request(clip("p"));
    player.playManually = c.playManually;
    player.playOnce = c.playOnce;
    o->setActive(true);
    EXPECT_EQ(starts(), 0) << "not in the frame it is switched on";
    step();
    o->setActive(false);
    o->setActive(true);
    step();
    EXPECT_EQ(starts(), c.plays);
    engine::destroy(*o);
  }
}

// The player follows the music volume on a source of its own, without the manager: 0.5 x 0.5 =
// 0.25, then 1 x 0.5 = 0.5 once the setting changes. Adverts pause and resume it as they do the
// manager's music.
TEST_F(Sound, AMusicPlayerPlaysOnItsOwnSourceAndPausesForAdverts) {
  game::GameSettings::setMusicVolume(0.5f);
  engine::Ref<engine::SceneObject> o = engine::SceneObject::create("Page");
  o->setActive(false);
  AudioSource& own = o->addComponent<AudioSource>();
  auto& player = o->addComponent<game::MusicPlayer>();
  player.soundBuilder = request(clip("page", 4), 0.5f, 0, true);
  o->setActive(true);
  step();
  EXPECT_TRUE(own.isPlaying());
  EXPECT_FLOAT_EQ(own.volume(), 0.25f);
  EXPECT_FLOAT_EQ(player.getLength(), 4);
  game::GameSettings::setMusicVolume(1);
  EXPECT_FLOAT_EQ(own.volume(), 0.5f);
  game::AdActionEvent::trigger(game::AdActionEvent::AdAction::Show, game::AdFormat::Interstitial);
  EXPECT_FALSE(own.isPlaying());
  game::AdActionEvent::trigger(game::AdActionEvent::AdAction::Hide, game::AdFormat::Interstitial);
  EXPECT_TRUE(own.isPlaying());
  // The argument is the fade's length: the volume runs down over 30 frames and only then is the
  // source paused.
  player.pause(0.5f);
  stepFrames(30);
  EXPECT_FLOAT_EQ(own.volume(), 0);
  EXPECT_TRUE(own.isPaused()) << "paused once faded out";
  // Fades over one second towards 1 x 0.5, so after 30 frames it is halfway there, at 0.25.
  player.playClip(1);
  stepFrames(30);
  EXPECT_NEAR(own.volume(), 0.25f, 1e-5f) << "fading up from silence";
}

// The dispatcher keeps the effects volume on the source beside it, while the button agent clicks
// through the manager's ring: its two clicks land on positions 0 and 1, not on that source.
TEST_F(Sound, SmallAgentsClickAndKeepTheEffectsVolume) {
  engine::Ref<engine::SceneObject> o = engine::SceneObject::create("Agents");
  o->setActive(false);
  AudioSource& own = o->addComponent<AudioSource>();
  o->addComponent<game::SoundVolumeDispatcher>();
  // Called on an inactive object, and the click is still heard.
  o->addComponent<game::ButtonSoundAgent>().play();
  game::GameSettings::setSoundFxVolume(0.3f);
  // The volume was changed while the object was off, so the dispatcher has to read the setting
  // when it is switched on and cannot rely on change notices alone.
  o->setActive(true);
  EXPECT_FLOAT_EQ(own.volume(), 0.3f);
  game::GameSettings::setSoundFxVolume(0.6f);
  EXPECT_FLOAT_EQ(own.volume(), 0.6f);
  o->getComponent<game::ButtonSoundAgent>()->play();
  EXPECT_EQ(startedOn(), (std::vector<std::string>{"0:sounds/button_click", "1:sounds/button_click"}));
}

}  // namespace
