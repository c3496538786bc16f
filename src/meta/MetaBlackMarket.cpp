/*
 * Opens, counts down and hides the black market entrance from one saved opening time. checkShowUp
 * turns the elapsed seconds into one of three outcomes: resume the countdown, stay hidden, or save
 * a new opening. Since the state comes from the wall clock, time spent away from the game counts
 * too.
 */
#include "meta/MetaBlackMarket.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/SceneObjectExtensions.h"
#include "data/BlackMarketData.h"
#include "data/DateTimeTracker.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
void traceOpening(engine::DateTime at) { engine::trace::emit(Texts::traceBlackMarketOpen, {{"time", at.toText()}}); }
}  // namespace

int MetaBlackMarket::secondsSinceLastOpening() {
  engine::DateTime saved;
  // Must come before getLastShowUpTime, which saves an opening on a first read; asked afterwards,
  // the first opening would never be traced.
  const bool hadOne = DateTimeTracker::getSavedDateTime(Texts::blackMarketShowUpKey, saved);
  const engine::DateTime last = BlackMarketData::getLastShowUpTime();
  if (!hadOne) traceOpening(last);
  return saturatingCut((engine::WallClock::now() - last).totalSeconds());
}

int MetaBlackMarket::secondsLeftOpen(int elapsed) {
  // An elapsed time of 3600 leaves 10800; 15000 gives -600, which means closed. The sum is made in
  // 64 bits and then cut to int.
  return saturatingSum(openSeconds, -static_cast<std::int64_t>(elapsed));
}

void MetaBlackMarket::start() { checkShowUp(); }

void MetaBlackMarket::onApplicationPause(bool paused) {
  if (paused) return;
  // The delayed call may outlive this component, so it goes through a Ref and is dropped if the
  // component is gone.
  engine::Ref<MetaBlackMarket> self(*this);
  SceneObjectExtensions::invokeDelayed(*this, 0, [self] {
    if (self) self->checkShowUp();
  });
}

void MetaBlackMarket::checkShowUp() {
  const int elapsed = secondsSinceLastOpening();
  int remaining = secondsLeftOpen(elapsed);
  if (remaining <= 0) {
    // Exactly 21600 s still counts as hidden; a new opening needs at least 21601.
    if (elapsed <= cycleSeconds) {
      setButtonShown(false);
      return;
    }
    const engine::DateTime now = engine::WallClock::now();
    BlackMarketData::setLastShowUpTime(now);
    traceOpening(now);
    remaining = openSeconds;
  }
  // A resume can find the previous countdown still running; without this, two routines would write
  // the same text.
  stopAllRoutines();
  startRoutine(coroutineShowUpBlackMarket(remaining));
}

engine::Routine MetaBlackMarket::coroutineShowUpBlackMarket(int duration) {
  setButtonShown(true);
  while (true) {
    // Tests below zero, so 0 is shown for a second too: a duration of 2 shows 2, 1, 0 and then
    // hides.
    if (duration < 0) {
      setButtonShown(false);
      co_return;
    }
    if (engine::Text* text = textTimeLeft.get())
      text->setText(
          CommonUtils::FormatString(Texts::blackMarketEntranceTimeFormat, CommonUtils::formatTimer(duration)));
    co_await engine::seconds(1);
    --duration;
  }
}

void MetaBlackMarket::setButtonShown(bool shown) {
  if (engine::SceneObject* button = buttonBlackMarket.get()) button->setActive(shown);
}

void MetaBlackMarket::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBlackMarket();
}

}  // namespace game
