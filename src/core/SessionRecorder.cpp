/*
 * Holds the first recorder created in a static slot, and swaps the engine's time scale out and
 * back through one saved value.
 */
#include "core/SessionRecorder.h"

#include "engine/core/StaticRegistry.h"
#include "engine/core/Time.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<SessionRecorder>> first("SessionRecorder.instance");
}

SessionRecorder* SessionRecorder::instance() { return first.has() ? first.get().get() : nullptr; }

void SessionRecorder::awake() {
  if (!first.get()) first.get() = engine::refOf(*this);
}

void SessionRecorder::saveTimeScaleNSetNewOne(float newTimeScale) {
  savedTimeScale_ = engine::Time::requestedTimeScale();
  engine::Time::setTimeScale(newTimeScale);
}

// Needs an earlier save: the saved value starts at 0, and a second save replaces the first.
void SessionRecorder::restoreSavedTimeScale() { engine::Time::setTimeScale(savedTimeScale_); }

}  // namespace game
