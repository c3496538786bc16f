#pragma once
// PopupPatrolReward: a second patrol screen that nothing in the game opens: its claim does nothing
// and its bonus button opens the bonus-reward popup.
#include "ui/Popup.h"

namespace game {

class PopupPatrolReward : public Popup {
 public:
  void onClickClaim() {}
  void onClickBonus();
  void onClickButtonClose() { Close(); }

  static void buildTemplate(PopupPatrolReward& popup);
};

}  // namespace game
