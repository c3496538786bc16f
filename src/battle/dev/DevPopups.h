#pragma once
// Stand-ins for the battle's popups, registered under the popups' own ids until their screens
// exist: the crafted-relic reward (claim), a labelled panel with a button.
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game::dev {

class DevPopupPlain : public Popup {
 public:
  void onClickClose();
};

void buildPlain(DevPopupPlain& popup, std::string_view title, std::string_view button);
/// Every battle popup stand-in, under its popup id.
void registerStandInPopups();

}  // namespace game::dev
