#pragma once
// The BattleRules scene's stand-ins for the battle's popups, registered under the popups' own
// ids: the hero's and the home's resurrection offer (accept, give up), the crafted-relic reward
// (claim) and the result (its text and a close button).
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game::dev {

class DevPopupResurrection : public Popup {
 public:
  /// The offer is the home's, not the hero's.
  bool forHome = false;
  engine::Ref<engine::SceneObject> acceptButton;
  /// Shows the accept button while the hero has not been revived in this battle (always for the
  /// home).
  void Open() override;
  /// The stand-in of a rewarded ad that completes: the hero's revive, or the home's.
  void onClickAccept();
  /// Closes, then the battle is lost.
  void onClickGiveUp();
};

class DevPopupPlain : public Popup {
 public:
  void onClickClose();
};

}  // namespace game::dev
