/*
 * Tests audio playback against a device that records calls instead of making sound. Clips come
 * from encoded bytes or from a bare name and length, and a source plays them as its main clip or
 * as one-shots. Time moves only when a test steps frames, so positions and ends can be checked to
 * the frame. The recorded device calls show the order of starts and stops, while the voice count
 * shows what is still held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

using namespace engine;

namespace {

// Builds the path from the folder of this source file, so the data is found without a setting.
// With a relative __FILE__ the tests must run from the directory the compiler ran in.
std::string dataPath(const char* name) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/')) + "/data/" + name;
}

class AudioTest : public engine::testing::Fixture {
 protected:
  // Puts a new source on its own object. The handle from create is not kept, so the tests rely on
  // the scene to hold the object. The clip may be null for sources that play only one-shots.
  AudioSource& source(std::shared_ptr<AudioClip> clip) {
    SceneObject& o = *SceneObject::create("Speaker");
    auto& s = o.addComponent<AudioSource>();
    s.setClip(std::move(clip));
    return s;
  }
};

TEST_F(AudioTest, LengthReaders) {
  struct Case {
    const char* file;
    float length;
  };
  for (Case k : {Case{"tone.wav", 1.5f}, Case{"tone.ogg", 0.5f}, Case{"tone.mp3", 2.25f}}) {
    auto clip = AudioClip::fromFile(dataPath(k.file));
    ASSERT_TRUE(clip) << k.file;
    EXPECT_FLOAT_EQ(clip->length(), k.length) << k.file;
  }
  // Unknown format: 0 and a warning. Missing file: nullptr and an error.
  std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
  auto unknown = AudioClip::fromEncoded(junk, "junk.bin");
  EXPECT_EQ(unknown->length(), 0.f);
  EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
  // A chunk size near 2^32 ends the walk instead of wrapping back onto an earlier chunk.
  for (std::uint32_t size : {0xFFFFFFF7u, 0xFFFFFFF8u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
    std::vector<std::uint8_t> hostile = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k'};
    // Low byte first, as RIFF stores its sizes. The chunk's data starts at byte 20, and in 32 bits
    // 20 + 0xFFFFFFF8 comes to 12, the start of the same chunk, so a wrapping walk would not end.
    // 0xFFFFFFF7 gets there too once it is padded to an even size.
    for (int i = 0; i < 4; ++i) hostile.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    hostile.resize(64, 0);
    EXPECT_FALSE(AudioClip::wavLength(hostile)) << size;
  }
  // A truncated WAV (fmt chunk cut) is not read.
  auto wav = AudioClip::fromFile(dataPath("tone.wav"))->bytes();
  // The body of the fmt chunk usually runs from byte 20 to 36, so 30 bytes end inside it.
  wav.resize(30);
  EXPECT_FALSE(AudioClip::wavLength(wav));
  EXPECT_FALSE(AudioClip::fromFile(dataPath("nothing.wav")));
  log().expect(LogLevel::Error, "cannot read");
}

// The rows run in order on one source, each starting from the state the row before left. Playing
// is checked right after the call and the time after the step. A delay of 0.5 s takes two steps of
// 0.25 s, during which the source already counts as playing but its time stays 0; the third step
// moves it to 0.25. After a stop, unPause has nothing to resume.
TEST_F(AudioTest, StateTableOverCallSequences) {
  auto clip = AudioClip::withLength("music", 10);
  AudioSource& s = source(clip);
  struct Case {
    const char* what;
    void (*act)(AudioSource&);
    bool playing;
    float timeAfterStep;
  };
  const float dt = 0.25f;
  const Case cases[] = {
      {"play", [](AudioSource& a) { a.play(); }, true, 0.25f},
      {"step", [](AudioSource&) {}, true, 0.5f},
      {"pause", [](AudioSource& a) { a.pause(); }, false, 0.5f},
      {"paused step", [](AudioSource&) {}, false, 0.5f},
      {"unPause", [](AudioSource& a) { a.unPause(); }, true, 0.75f},
      {"play restarts", [](AudioSource& a) { a.play(); }, true, 0.25f},
      {"stop", [](AudioSource& a) { a.stop(); }, false, 0.f},
      {"unPause after stop", [](AudioSource& a) { a.unPause(); }, false, 0.f},
      {"delayed", [](AudioSource& a) { a.playDelayed(0.5f); }, true, 0.f},
      {"delayed starts", [](AudioSource&) {}, true, 0.f},
      {"delayed runs", [](AudioSource&) {}, true, 0.25f},
  };
  for (const Case& k : cases) {
    k.act(s);
    EXPECT_EQ(s.isPlaying(), k.playing) << k.what;
    step(dt);
    EXPECT_FLOAT_EQ(s.time(), k.timeAfterStep) << k.what;
  }
}

// With the time scale at 0 the delay still runs out, so it counts unscaled time. One second is 60
// frames of 1/60 s: no start after 59, one in the 60th. The 0.5 s clip then plays for 30 frames
// and ends by itself with a stop call to the device.
TEST_F(AudioTest, DelayedPlayIgnoresTimeScaleAndClipEnds) {
  auto clip = AudioClip::withLength("blip", 0.5f);
  AudioSource& s = source(clip);
  Time::setTimeScale(0);
  step();
  s.playDelayed(1);
  // Cleared so that the first recorded call is the delayed start.
  audio().clear();
  stepFrames(59, 1.f / 60);
  EXPECT_EQ(audio().count("start"), 0);
  step(1.f / 60);
  ASSERT_EQ(audio().count("start"), 1);
  EXPECT_EQ(audio().calls()[0].clip, "blip");
  EXPECT_EQ(audio().calls()[0].frame, engine().frameCount());
  stepFrames(29, 1.f / 60);
  EXPECT_TRUE(s.isPlaying());
  step(1.f / 60);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().count("stop"), 1);
}

TEST_F(AudioTest, OneShotDoesNotCutMainAndVolumesMultiply) {
  auto music = AudioClip::withLength("music", 10);
  auto hit = AudioClip::withLength("hit", 0.2f);
  AudioSource& s = source(music);
  s.setVolume(0.5f);
  AudioListener::setVolume(0.5f);
  s.setLoop(true);
  s.play();
  s.playOneShot(hit, 0.5f);
  ASSERT_EQ(audio().count("start"), 2);
  // Source volume times listener volume is 0.5 * 0.5 = 0.25. The one-shot multiplies its own 0.5
  // on top of that, giving 0.125.
  EXPECT_FLOAT_EQ(audio().calls()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(audio().calls()[1].volume, 0.125f);
  EXPECT_EQ(Audio::voiceCount(), 2);
  stepFrames(13);  // the one-shot ends, the main clip goes on
  EXPECT_EQ(Audio::voiceCount(), 1);
  EXPECT_TRUE(s.isPlaying());
  s.setMute(true);
  EXPECT_FLOAT_EQ(audio().calls().back().volume, 0.f);
  AudioListener::setPaused(true);
  float t = s.time();
  stepFrames(5);
  EXPECT_FLOAT_EQ(s.time(), t);
  AudioListener::setPaused(false);
  // Pausing reaches the device once for the change, not once for each of the five frames spent
  // paused.
  EXPECT_EQ(audio().count("pauseAll"), 1);
  EXPECT_EQ(audio().count("resumeAll"), 1);
}

// The main clip takes the first voice and one-shots fill the others. One more shot must then free
// a voice: the oldest one-shot gets a stop before the new one starts, although the main clip has
// been playing longer.
TEST_F(AudioTest, VoiceStealingTakesOldestOneShotNeverMain) {
  auto music = AudioClip::withLength("music", 100);
  auto hit = AudioClip::withLength("hit", 100);
  AudioSource& main = source(music);
  main.play();
  AudioSource& fx = source(nullptr);
  for (int i = 0; i < Audio::MaxVoices - 1; ++i) fx.playOneShot(hit);
  EXPECT_EQ(Audio::voiceCount(), Audio::MaxVoices);
  // Call 0 started the main clip, so call 1 is the oldest one-shot.
  int firstShotVoice = audio().calls()[1].voice;
  audio().clear();
  fx.playOneShot(hit);
  EXPECT_EQ(Audio::voiceCount(), Audio::MaxVoices);
  ASSERT_EQ(audio().calls().size(), 2u);
  EXPECT_EQ(audio().calls()[0].what, "stop");
  EXPECT_EQ(audio().calls()[0].voice, firstShotVoice);
  EXPECT_TRUE(main.isPlaying());
  // Disabling and destroying stop the voices.
  fx.setEnabled(false);
  EXPECT_EQ(Audio::voiceCount(), 1);
  destroy(main.object());
  // destroy only takes effect with the next frame, so the voice is counted after a step.
  step();
  EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, MissingClipLogsAndPlaysNothing) {
  AudioSource& s = source(nullptr);
  s.play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(audio().calls().size(), 0u);
  EXPECT_EQ(log().lines().back().level, LogLevel::Warning);
  // playOnEnable starts when the source becomes live.
  SceneObject& o = *SceneObject::create("Auto");
  // The object is switched off while the source is set up; otherwise the source would go live
  // before it had its clip and its flag.
  o.setActive(false);
  auto& a = o.addComponent<AudioSource>();
  a.setClip(AudioClip::withLength("loop", 1));
  a.setPlayOnEnable(true);
  o.setActive(true);
  // Playback starts within setActive, without a step.
  EXPECT_TRUE(a.isPlaying());
}

}  // namespace
