#pragma once
// Stand-ins for the battle's popups, registered under the popups' own ids until their screens
// exist: the crafted-relic reward (claim), and the level-up, treasure and weapon offers, which
// close by themselves after 1 s of engine time choosing nothing, so no scripted run waits on them.
// Each is a labelled panel with buttons.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace game::dev {

class DevPopupPlain : public Popup {
 public:
  void onClickClose();
};

class DevPopupTimed : public DevPopupPlain {
 public:
  static constexpr float closeAfter = 1;
  void Open() override;

 private:
  engine::Routine closeLater();
};

void buildPlain(DevPopupPlain& popup, std::string_view title, std::string_view button);
/// Every battle popup stand-in, under its popup id.
void registerStandInPopups();

}  // namespace game::dev
