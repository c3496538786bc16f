/*
 * Passes the bonus press to the canvas, if there is one.
 */
#include "meta/PopupPatrolReward.h"

#include "ui/CanvasGlobal.h"

namespace game {

void PopupPatrolReward::onClickBonus() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBonusReward();
}

}  // namespace game
