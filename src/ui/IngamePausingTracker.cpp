/*
 * Keeps one pausing source and at most one reset routine that clears it. Setting a source cancels
 * the earlier reset, and the app's resume starts a new one with zero delay, which replaces a
 * longer wait still running. start() publishes the object in the static slot that instance()
 * reads.
 */
#include "ui/IngamePausingTracker.h"

#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<IngamePausingTracker>> current("IngamePausingTracker.instance");
}

engine::Ref<IngamePausingTracker> IngamePausingTracker::instance() {
  return current.has() ? current.get() : engine::Ref<IngamePausingTracker>();
}

void IngamePausingTracker::start() { current.get() = engine::Ref<IngamePausingTracker>(*this); }

void IngamePausingTracker::setPausingSource(IngamePausingSource pausingSource, float autoResetDelay) {
  pausingSource_ = pausingSource;
  stopResetPausingSource();
  if (autoResetDelay > 0) reset_ = startRoutine(resetRoutine(autoResetDelay));
}

void IngamePausingTracker::resetPausingSourceDelayed(float delay) {
  if (pausingSource_ == IngamePausingSource::None) return;
  stopResetPausingSource();
  reset_ = startRoutine(resetRoutine(delay));
}

void IngamePausingTracker::stopResetPausingSource() {
  if (reset_.running()) stopRoutine(reset_);
  reset_ = {};
}

void IngamePausingTracker::onApplicationPause(bool paused) {
  if (!paused) resetPausingSourceDelayed(0);
}

engine::Routine IngamePausingTracker::resetRoutine(float delay) {
  // Even a zero delay waits one frame, so code that runs in the frame of the resume still sees the
  // source.
  if (delay <= 0)
    co_await engine::nextFrame();
  else
    co_await engine::seconds(delay);
  reset_ = {};
  pausingSource_ = IngamePausingSource::None;
}

}  // namespace game
