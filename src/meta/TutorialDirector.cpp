#include "meta/TutorialDirector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "meta/TutorialItem.h"
#include "ui/TouchDownOneTime.h"

namespace game {

void TutorialDirector::start() { startTutorial(); }

void TutorialDirector::startTutorial() {
  startTime = engine::Time::time();
  engine::Ref<TutorialDirector> self(*this);
  if (TouchDownOneTime* touch = touchReceiver.get())
    touch->onTouchDown = [self] {
      if (TutorialDirector* d = self.get()) d->checkToShowNextTut();
    };
  const TutorialItem* first = item(0);
  showTut(0, first ? first->delay : 0, fadeSeconds);
  for (const engine::Ref<TutorialItem>& step : tutorialItems)
    if (const TutorialItem* panel = step.get())
      if (engine::Button* skip = panel->buttonSkip.get())
        skip->onClick().add([self] {
          if (TutorialDirector* d = self.get()) d->skipTutorial();
        });
}

TutorialItem* TutorialDirector::item(int index) const {
  if (index < 0 || index >= static_cast<int>(tutorialItems.size())) return nullptr;
  return tutorialItems[static_cast<std::size_t>(index)].get();
}

TutorialItem* TutorialDirector::currentItem() const { return item(currentIndex); }

void TutorialDirector::showTut(int index, float delay, float duration) {
  isBusy = true;
  pendingShow_ = startRoutine(showStep(index, delay, duration));
}

engine::Routine TutorialDirector::showStep(int index, float delay, float duration) {
  if (delay > 0) co_await engine::secondsRealtime(delay);
  TutorialItem* panel = item(index);
  engine::CanvasGroup* group = panel ? panel->canvasGroup.get() : nullptr;
  if (panel) panel->object().setActive(true);
  if (group) {
    group->setAlpha(0);
    group->setBlocksRaycasts(true);
  }
  onStepShown(index);
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::unscaledDeltaTime();
    if (group) group->setAlpha(std::min(1.f, t / duration));
  }
  if (group) group->setAlpha(1);
  if (TouchDownOneTime* touch = touchReceiver.get()) touch->setInteractable(!(panel && panel->pauseSerie));
  isBusy = false;
}

void TutorialDirector::hideTut(int index) {
  if (pendingShow_.running()) stopRoutine(pendingShow_);
  if (TutorialItem* panel = item(index)) {
    if (engine::CanvasGroup* group = panel->canvasGroup.get()) group->setBlocksRaycasts(false);
    if (panel->object().activeInHierarchy())
      startRoutine(fadeOut(engine::Ref<TutorialItem>(*panel), panel->instantFadeOut ? 0 : fadeSeconds));
  }
  onStepHidden(index);
}

engine::Routine TutorialDirector::fadeOut(engine::Ref<TutorialItem> panel, float duration) {
  for (float t = 0; t < duration;) {
    co_await engine::nextFrame();
    t += engine::Time::unscaledDeltaTime();
    if (TutorialItem* p = panel.get())
      if (engine::CanvasGroup* group = p->canvasGroup.get()) group->setAlpha(1 - std::min(1.f, t / duration));
  }
  if (TutorialItem* p = panel.get()) p->object().setActive(false);
}

void TutorialDirector::checkToShowNextTut() {
  if (engine::Time::time() - startTime <= ignoreTapSeconds || isBusy) return;
  isBusy = true;
  hideTut(currentIndex);
  if (currentIndex >= static_cast<int>(tutorialItems.size()) - 1) {
    if (!ending_) startRoutine(endTut());
    return;
  }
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
  if (ending_) return;
  isBusy = true;
  hideTut(currentIndex);
  startRoutine(endTut());
}

engine::Routine TutorialDirector::endTut() {
  ending_ = true;
  co_await engine::seconds(endSeconds);
  engine::destroy(object());
  notifyEndedOrSkipped();
}

void TutorialDirector::notifyEndedOrSkipped() {
  if (onTutEndedOrSkipped) onTutEndedOrSkipped();
}

}  // namespace game
