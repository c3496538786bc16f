#pragma once
// Stand-ins for the battle's popups, registered under the popups' own ids until their screens
// exist: the hero's and the home's resurrection offer (accept, give up), the crafted-relic reward
// (claim) and the result (its text and a close button). Each is a labelled panel with buttons.
#include <string_view>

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

void buildResurrection(DevPopupResurrection& popup, bool forHome, std::string_view title);
void buildPlain(DevPopupPlain& popup, std::string_view title, std::string_view button);
/// Every battle popup stand-in, under its popup id.
void registerStandInPopups();

}  // namespace game::dev
