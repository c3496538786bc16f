#pragma once
// The battle screen's plain popups: PopupGamePaused (opening it pauses nothing; its back key and
// its button resume the Settings hold and close it) and PopupIngameToast (a short message the back
// key leaves open).
#include <string>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class PopupGamePaused : public Popup {
 public:
  /// Resumes the game (the Settings holder), closes, answers true.
  bool onBackPress() override;
  void onClickResume() { onBackPress(); }
  static void build(PopupGamePaused& popup);
};

class PopupIngameToast : public Popup {
 public:
  engine::Ref<engine::Text> textContent;

  void setData(const std::string& message);
  bool onBackPress() override { return false; }
  static void build(PopupIngameToast& popup);
};

}  // namespace game
