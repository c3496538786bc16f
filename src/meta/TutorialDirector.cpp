/*
 * Steps through a list of tutorial panels, with taps and skip buttons driving a set of engine
 * routines that wait, fade and finish. A tap goes through checkToShowNextTut to hideTut, then to
 * showNextTut or, after the last step, to beginEnd. A show passes through showTut and beginShow to
 * fadeIn, which reopens the director for taps. Two flags hold this together: isBusy drops taps
 * between steps, and ending_, once set, stays set so that the end is started a single time.
 */
#include "meta/TutorialDirector.h"

#include <algorithm>
#include <utility>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "meta/Texts.h"
#include "meta/TutorialItem.h"
#include "ui/TouchDownOneTime.h"

namespace game {

namespace {

void traceStep(int index, std::string_view state) {
  engine::trace::emit(Texts::traceTutorialStep, {{"index", index}, {"state", state}});
}

}  // namespace

void TutorialDirector::start() { startTutorial(); }

void TutorialDirector::startTutorial() {
  startTime = engine::Time::time();
  // The handlers hold a Ref and test it on each call, because the touch receiver or a button may
  // outlive the director.
  engine::Ref<TutorialDirector> self(*this);
  if (TouchDownOneTime* touch = touchReceiver.get())
    touch->onTouchDown = [self] {
      if (TutorialDirector* d = self.get()) d->checkToShowNextTut();
    };
  if (tutorialItems.empty()) {
    // Nothing to show: end at once so whoever waits for the tutorial goes on.
    engine::log::warning("TutorialDirector: " + object().name() + " has no steps");
    // Keeps taps out during the wait in endTut. This path returns before the Open event, so
    // listeners get none for an empty tutorial.
    isBusy = true;
    beginEnd();
    return;
  }
  const TutorialItem* first = item(0);
  showTut(0, first ? first->delay : 0, fadeSeconds);
  for (const engine::Ref<TutorialItem>& step : tutorialItems)
    if (const TutorialItem* panel = step.get())
      if (engine::Button* skip = panel->buttonSkip.get())
        skip->onClick().add([self] {
          if (TutorialDirector* d = self.get()) d->skipTutorial();
        });
  EventBus::triggerEvent(IngameTutorialEvent{TutorialAction::Open});
}

TutorialItem* TutorialDirector::item(int index) const {
  if (index < 0 || index >= static_cast<int>(tutorialItems.size())) return nullptr;
  return tutorialItems[static_cast<std::size_t>(index)].get();
}

TutorialItem* TutorialDirector::currentItem() const { return item(currentIndex); }

void TutorialDirector::showTut(int index, float delay, float duration, std::function<void()> onComplete) {
  onBeforeShowStep(index);
  isBusy = true;
  TutorialItem* panel = item(index);
  // A missing panel skips its delay but still goes through beginShow, since the end of fadeIn is
  // what clears isBusy.
  if (delay <= 0 || !panel) {
    beginShow(index, duration, std::move(onComplete));
    return;
  }
  // A routine of the director: dropped with it, and hiding the step cancels it.
  if (pendingShow_.running()) stopRoutine(pendingShow_);
  pendingShow_ = startRoutine(delayedShow(index, delay, duration, std::move(onComplete)));
}

engine::Routine TutorialDirector::delayedShow(int index, float delay, float duration, std::function<void()> onComplete) {
  co_await engine::secondsRealtime(delay);
  beginShow(index, duration, std::move(onComplete));
}

void TutorialDirector::beginShow(int index, float duration, std::function<void()> onComplete) {
  TutorialItem* panel = item(index);
  if (panel) {
    panel->object().setActive(true);
    if (engine::CanvasGroup* group = panel->canvasGroup.get()) {
      // fadeIn first writes alpha a frame later, so without this the panel could flash at its old
      // opacity.
      group->setAlpha(0);
      group->setBlocksRaycasts(true);
    }
  }
  traceStep(index, "shown");
  // The hook first: routines it starts run before the fade's end in each frame, so a call of theirs
  // in the frame the fade ends is still dropped.
  onStepShowing(index);
  // A fade stopped here never reaches its end, so its onComplete does not run.
  if (fadeIn_.running()) stopRoutine(fadeIn_);
  fadeIn_ = startRoutine(fadeIn(index, duration, std::move(onComplete)));
}

engine::Routine TutorialDirector::fadeIn(int index, float duration, std::function<void()> onComplete) {
  // With duration 0.3 and frames of 0.125 s, alpha goes 0.42, 0.83, 1. A duration of 0 skips the
  // loop, and with it the division.
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::unscaledDeltaTime();
    if (TutorialItem* panel = item(index))
      if (engine::CanvasGroup* group = panel->canvasGroup.get()) group->setAlpha(std::min(1.f, t / duration));
  }
  const TutorialItem* panel = item(index);
  if (panel)
    if (engine::CanvasGroup* group = panel->canvasGroup.get()) group->setAlpha(1);
  if (TouchDownOneTime* touch = touchReceiver.get()) touch->setInteractable(!(panel && panel->pauseSerie));
  // A skip during the fade-in keeps the taps dropped.
  if (!ending_) isBusy = false;
  // isBusy is already cleared unless the tutorial is ending, so the callback may itself advance
  // the tutorial.
  if (onComplete) onComplete();
}

void TutorialDirector::hideTut(int index) {
  TutorialItem* panel = item(index);
  if (panel) {
    if (pendingShow_.running()) stopRoutine(pendingShow_);
    // Left running, the fade-in would raise alpha against the fade-out and clear isBusy too early.
    if (index == currentIndex && fadeIn_.running()) stopRoutine(fadeIn_);
    if (engine::CanvasGroup* group = panel->canvasGroup.get()) group->setBlocksRaycasts(false);
    // A step hidden during its delay is still inactive and has nothing to fade.
    if (panel->object().activeSelf())
      startRoutine(fadeOut(engine::Ref<TutorialItem>(*panel), panel->instantFadeOut ? 0 : fadeSeconds));
  }
  traceStep(index, "hidden");
  onStepHidden(index);
}

engine::Routine TutorialDirector::fadeOut(engine::Ref<TutorialItem> panel, float duration) {
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::unscaledDeltaTime();
    if (TutorialItem* p = panel.get())
      if (engine::CanvasGroup* group = p->canvasGroup.get()) group->setAlpha(1 - std::min(1.f, t / duration));
  }
  if (TutorialItem* p = panel.get()) {
    if (engine::CanvasGroup* group = p->canvasGroup.get()) group->setAlpha(0);
    p->object().setActive(false);
  }
}

void TutorialDirector::checkToShowNextTut() {
  if (engine::Time::time() - startTime <= ignoreTapSeconds || isBusy) return;
  // Set before the hook and callback below, so a nested call from either is dropped.
  isBusy = true;
  hideTut(currentIndex);
  if (onCompleteAStep) onCompleteAStep(currentIndex);
  if (currentIndex >= static_cast<int>(tutorialItems.size()) - 1) {
    beginEnd();
    return;
  }
  // Undoes the block that fadeIn sets for a pauseSerie step.
  if (TouchDownOneTime* touch = touchReceiver.get()) touch->setInteractable(true);
  showNextTut();
}

void TutorialDirector::showNextTut() {
  const TutorialItem* previous = currentItem();
  ++currentIndex;
  const TutorialItem* next = currentItem();
  if (previous && previous->instantFadeOut)
    showTut(currentIndex, 0, 0);
  else
    showTut(currentIndex, (next ? next->delay : 0) + fadeSeconds, fadeSeconds);
}

void TutorialDirector::skipTutorial() {
  // Unlike a tap, a skip ignores isBusy and the opening tap delay; only an end already under way
  // stops it.
  if (ending_) return;
  isBusy = true;
  skipped_ = true;
  hideTut(currentIndex);
  beginEnd();
}

void TutorialDirector::beginEnd() {
  if (ending_) return;
  ending_ = true;
  startRoutine(endTut());
}

engine::Routine TutorialDirector::endTut() {
  // At normal time scale this outlasts the 0.3 s fade-out of the last panel.
  co_await engine::seconds(endSeconds);
  engine::trace::emit(Texts::traceTutorialEnd, {{"step", traceName}, {"skipped", skipped_}});
  engine::destroy(object());
  notifyEndedOrSkipped();
}

// An override must call this version if onTutEndedOrSkipped is still to run.
void TutorialDirector::notifyEndedOrSkipped() {
  if (onTutEndedOrSkipped) onTutEndedOrSkipped();
}

}  // namespace game
