#pragma once
// The test fixture: a fresh engine per test (headless, manual clocks, in-memory preferences,
// seed 1, captured log, an empty active scene "Test"). Statics are reset before and after.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

// Injectors and recorders of the facilities; each is defined with its facility.
class InputInjector;
class AppEvents;
class ManualWallClock;
class FakeWeb;
class CallRecorder;
class NullAudioDevice;
class HapticsRecorder;
class UrlRecorder;

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Engine& engine() { return *engine_; }
  /// One frame. Between two steps nothing runs.
  void step(float dt = 1.f / 60);
  void stepFrames(int n, float dt = 1.f / 60);
  /// Steps until at least s seconds of unscaled time have passed.
  void stepSeconds(float s, float dt = 1.f / 60);
  /// Steps until pred holds (tested after each frame); false if it never did within maxFrames.
  bool stepUntil(const std::function<bool()>& pred, int maxFrames = 10000, float dt = 1.f / 60);
  LogCapture& log() { return *log_; }
  /// Every key the preferences hold now, sorted.
  std::vector<std::string> storedPrefKeys() const;

  InputInjector& input();
  AppEvents& app();
  ManualWallClock& wallClock();
  FakeWeb& web();
  CallRecorder& native();
  NullAudioDevice& audio();
  HapticsRecorder& haptics();
  UrlRecorder& urls();

  /// Engine configuration for this fixture; override to change it before the engine is built.
  virtual EngineConfig config() const;

 private:
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
