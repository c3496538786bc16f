#include "battle/dev/DevPopups.h"

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/units/BuildingHome.h"

namespace game::dev {

void DevPopupResurrection::onClickAccept() {
  if (!beginAction()) return;
  const bool home = forHome;
  setClosedListener([home] {
    if (home) {
      if (BuildingHome* building = BuildingHome::instance()) building->resurrectionHome();
    } else if (PlayerMain* main = PlayerMain::instance()) {
      main->reviveHero();
    }
  });
  Close();
}

void DevPopupResurrection::Open() {
  Popup::Open();
  // The hero's second chance comes once a battle; the home's each time.
  const PlayerMain* main = PlayerMain::instance();
  if (engine::SceneObject* accept = acceptButton.get()) accept->setActive(forHome || !main || main->reviveCount == 0);
}

void DevPopupResurrection::onClickGiveUp() {
  if (!beginAction()) return;
  setClosedListener([] {
    if (BattleController* controller = BattleController::instance()) controller->endGame(GameResult::Lose);
  });
  Close();
}

void DevPopupPlain::onClickClose() {
  if (!beginAction()) return;
  Close();
}

}  // namespace game::dev
