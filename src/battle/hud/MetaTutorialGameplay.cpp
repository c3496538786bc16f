/*
 * Keeps no record of its own: start() hands the step, delay and canvas transform to
 * TutorialStepTracker::checkToShow.
 */
#include "battle/hud/MetaTutorialGameplay.h"

#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "ui/CanvasLocal.h"

namespace game {

void MetaTutorialGameplay::start() {
  TutorialStepTracker::checkToShow(TutorialStep::Gameplay, DELAY, CanvasLocal::instanceTransform());
}

}  // namespace game
