/*
 * Ties a tutorial's step changes to the battle's pause and builds the object trees the tutorial
 * and its popup use. The show and hide hooks act on a step's index, so the order of the step texts
 * decides which panel meets which behaviour. A pause taken in one hook may be released in a later
 * one, or not until the tutorial ends. Apart from taps, two paths here ask the director to move
 * on: the per-frame log check and the popup's close listener.
 */
#include "battle/TutorialGameplay.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "battle/TutorialItemDragGrid.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/TutorialItem.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/TouchDownOneTime.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

// Pause and resume name the same holder, so a resume here answers a pause taken here. Without a
// battle controller both do nothing.
void pauseBattle(bool paused) {
  BattleController* controller = BattleController::instance();
  if (!controller) return;
  if (paused)
    controller->pause(PauseHolder::Tutorial);
  else
    controller->resume(PauseHolder::Tutorial);
}

}  // namespace

void TutorialGameplay::onStepShowing(int index) {
  switch (index) {
    // No pause here: the player has to walk to the logs, so the battle must run while the routine
    // watches for them.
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
  if (index == 1) {
    // Hiding step 0 releases nothing, so the pause lasts unbroken through step 1 and ends here,
    // just before the logs step needs a running battle.
    pauseBattle(false);
  } else if (index == 3) {
    // The pause from step 3 is not released here, so the battle stays held behind the popup.
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<Popup> popup = canvas ? canvas->showPopup<Popup>(Texts::tutorialGameplayPopupId) : engine::Ref<Popup>();
    // The listener may run after the tutorial is gone, so it holds a Ref and asks nothing of a
    // missing director.
    engine::Ref<TutorialDirector> self(*this);
    if (Popup* p = popup.get())
      p->setClosedListener([self] {
        if (TutorialDirector* d = self.get()) d->checkToShowNextTut();
      });
  }
}

// A skip can arrive while step 0, 1, 3 or 4 holds the pause, so it is released whatever the index.
// After step 4 this is the release that lets the battle continue, as onStepHidden has no case for
// it.
void TutorialGameplay::notifyEndedOrSkipped() {
  TutorialDirector::notifyEndedOrSkipped();
  pauseBattle(false);
}

void TutorialGameplay::buildTemplate(engine::SceneObject& root) {
  namespace ui = engine::ui;
  root.setName("TutorialGameplay");
  engine::rectOf(root)->stretch();
  TutorialGameplay& director = root.addComponent<TutorialGameplay>();
  // The touch area lies under the panels: a tap anywhere advances.
  engine::Image& area = ui::image(root.transform(), "TouchArea", {0, 0, 0, 0}, {0, 0});
  engine::rectOf(area.object())->stretch();
  TouchDownOneTime& touch = area.object().addComponent<TouchDownOneTime>();
  touch.image = engine::Ref<engine::Image>(area);
  director.touchReceiver = engine::Ref<TouchDownOneTime>(touch);
  int index = 0;
  // The counter both names the panel and picks its type: with logsStep at 2, the third text gets
  // the TutorialItemDragGrid.
  for (std::string_view line : Texts::tutorialGameplaySteps) {
    engine::RectTransform& panel = ui::fill(root.transform(), "Step" + std::to_string(index));
    // The logs step points at the map to walk over; the code moves it on, not a tap.
    TutorialItem& item = index == logsStep ? panel.object().addComponent<TutorialItemDragGrid>()
                                           : panel.object().addComponent<TutorialItem>();
    item.pauseSerie = index == logsStep;
    item.canvasGroup = engine::Ref<engine::CanvasGroup>(panel.object().addComponent<engine::CanvasGroup>());
    // Touches pass to the touch area, except on the skip button.
    engine::RectTransform& box = Widgets::panel(panel, "TextBox", {960, 300}, {0, -500}, Palette::rgb(0, 0, 0, 0.7f));
    box.object().getComponent<engine::Image>()->setRaycastTarget(false);
    Widgets::label(box, "Text", line, {}, 56, {900, 300});
    engine::Button& skip = Widgets::button(panel, "Skip", Texts::tutorialSkipButton, {380, 840}, {240, 130});
    item.buttonSkip = engine::Ref<engine::Button>(skip);
    panel.object().setActive(false);
    // Items are appended in text order, which keeps their order in line with the indices the step
    // hooks switch on.
    director.tutorialItems.emplace_back(item);
    ++index;
  }
}

void TutorialGameplay::buildPopup(Popup& popup) {
  namespace ui = engine::ui;
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {900, 600});
  Widgets::darkLabel(panel, "Text", Texts::tutorialGameplayPopupText, {0, 60}, 44, {820, 360});
  engine::Button& ok = Widgets::button(panel, "Ok", Texts::tutorialGameplayPopupButton, {0, -200}, {320, 130}, Palette::buttonGo);
  // The click handler outlives this call, so it captures a Ref by value and not the popup
  // parameter.
  engine::Ref<Popup> self(popup);
  ok.onClick().add([self] {
    if (Popup* p = self.get()) p->Close();
  });
}

engine::Routine TutorialGameplay::waitForLogs() {
  // A skip or any other step change also ends the routine, at the next check of this condition.
  while (currentIndex == logsStep) {
    // Looked up again each frame, so a player who appears late or is replaced is still found.
    const PlayerMain* main = PlayerMain::instance();
    if (main && main->currencyLogRounded != 0) checkToShowNextTut();
    // The ask can change currentIndex during the call, for example from 2 to 3; the routine then
    // ends at once. If the ask was dropped, the index is still 2 and the next frame asks again.
    if (currentIndex != logsStep) co_return;
    co_await engine::nextFrame();
  }
}

}  // namespace game
