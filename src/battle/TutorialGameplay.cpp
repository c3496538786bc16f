#include "battle/TutorialGameplay.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {

void pauseBattle(bool paused) {
  BattleController* controller = BattleController::instance();
  if (!controller) return;
  if (paused)
    controller->pause(PauseHolder::Tutorial);
  else
    controller->resume(PauseHolder::Tutorial);
}

void traceStep(int index, std::string_view state) {
  engine::trace::emit(Texts::traceTutorialStep, {{"index", index}, {"state", state}});
}

}  // namespace

void TutorialGameplay::onStepShown(int index) {
  traceStep(index, "shown");
  switch (index) {
    case logsStep:
      startRoutine(waitForLogs());
      break;
    case 0:
    case 1:
    case 3:
    case 4:
      pauseBattle(true);
      break;
    default:
      break;
  }
}

void TutorialGameplay::onStepHidden(int index) {
  traceStep(index, "hidden");
  if (index == 1) {
    pauseBattle(false);
  } else if (index == 3) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<Popup> popup = canvas ? canvas->showPopup<Popup>(Texts::tutorialGameplayPopupId) : engine::Ref<Popup>();
    engine::Ref<TutorialDirector> self(*this);
    if (Popup* p = popup.get())
      p->setClosedListener([self] {
        if (TutorialDirector* d = self.get()) d->checkToShowNextTut();
      });
  }
}

void TutorialGameplay::notifyEndedOrSkipped() {
  TutorialDirector::notifyEndedOrSkipped();
  pauseBattle(false);
}

engine::Routine TutorialGameplay::waitForLogs() {
  while (currentIndex == logsStep) {
    const PlayerMain* main = PlayerMain::instance();
    if (main && main->currencyLogRounded != 0) checkToShowNextTut();
    if (currentIndex != logsStep) co_return;
    co_await engine::nextFrame();
  }
}

}  // namespace game
