#include "battle/units/BuildingHome.h"

#include "battle/BattleController.h"
#include "battle/CurrentInstance.h"
#include "engine/core/Log.h"

namespace game {

namespace {
CurrentInstance<BuildingHome> current("BuildingHome.instance");
}

BuildingHome* BuildingHome::instance() { return current.get(); }

void BuildingHome::destroy() {
  object().setActive(false);
  if (BattleController* controller = BattleController::instance()) controller->showPopupResurrectionHome();
}

void BuildingHome::resurrectionHome() {
  BattleController* controller = BattleController::instance();
  if (!controller) {
    engine::log::warning("BuildingHome: no battle to bring the home back in");
    return;
  }
  engine::Ref<BuildingHome> self(*this);
  controller->startRoutine(controller->resurrectionCountdownHome([self] {
    if (BuildingHome* home = self.get()) home->restoreAfterResurrection();
  }));
}

void BuildingHome::restoreAfterResurrection() {
  object().setActive(true);
  recoveryFullHp();
}

void BuildingHome::awake() { current.set(*this); }

void BuildingHome::onDestroy() { current.clear(this); }

}  // namespace game
