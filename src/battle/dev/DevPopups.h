#pragma once
// The BattleRules scene's stand-in for the crafted-relic reward popup, registered under that
// popup's own id: its text and a claim button.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game::dev {

class DevPopupPlain : public Popup {
 public:
  void onClickClose();
};

}  // namespace game::dev
