/*
 * Builds a fresh engine around each test and tears it down again, then turns leftover error lines
 * into test failures. The stepping helpers advance that engine frame by frame on the calling
 * thread.
 */
#include "engine/testing/Fixture.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/PrefsStore.h"

namespace engine::testing {

EngineConfig Fixture::config() const {
  EngineConfig c;
  c.testing = true;
  c.seed = 1;
  return c;
}

void Fixture::SetUp() {
  StaticRegistry::resetAll();
  log::setStderrEnabled(false);
  // Installed before the engine is built, so that errors logged during construction are captured
  // too.
  log_ = std::make_unique<LogCapture>();
  engine_ = std::make_unique<Engine>(config());
  engine_->scenes().createEmpty("Test");
}

void Fixture::TearDown() {
  engine_->shutdown();
  engine_.reset();
  StaticRegistry::resetAll();
  // Checked only after the engine is gone, so errors logged during shutdown also fail the test.
  for (const LogLine& l : log_->unclaimed())
    ADD_FAILURE() << "unexpected " << logLevelName(l.level) << " line (frame " << l.frame << "): " << l.text;
  if (HasFailure())
    for (const LogLine& l : log_->lines())
      std::fprintf(stderr, "  log [frame %lld] %s: %s\n", static_cast<long long>(l.frame),
                   logLevelName(l.level).data(), l.text.c_str());
  log_.reset();
  log::setStderrEnabled(true);
}

std::vector<std::string> Fixture::storedPrefKeys() const { return engine_->module<PrefsStore>().keys(); }

void Fixture::step(float dt) { engine_->step(dt); }

void Fixture::stepFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine_->step(dt);
}

void Fixture::stepSeconds(float s, float dt) {
  // The small slack keeps rounding in the summed time from costing an extra frame.
  double end = engine_->timeState().unscaledTime + s - 1e-9;
  while (engine_->timeState().unscaledTime < end) engine_->step(dt);
}

bool Fixture::stepUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    // Steps before testing, so one frame runs even if pred already holds.
    engine_->step(dt);
    if (pred()) return true;
  }
  return false;
}

}  // namespace engine::testing
