#pragma once
// PopupSetting: the lobby's settings. Music and sound-effect volume sliders that save at once (and
// publish only a change), the vibration switch, the policy page and the support mail. The lobby's
// settings button opens it (CanvasGlobal::showPopupSetting); the battle has its own.
#include <string>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Slider;
}

namespace game {

class ItemNode;

class PopupSetting : public Popup {
 public:
  /// Positive: vibration on.
  engine::Ref<ItemNode> nodeVibration;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> soundSlider;

  void updateUi();
  void onClickButtonVibration();
  void onClickButtonPolicy();
  void onClickButtonHelp();
  void onClickButtonDebugMode() {}
  void onClickButtonOtherGames() {}
  void onClickButtonClose() { Close(); }

  /// The support mail link: prefix, address and the escaped subject with the product name.
  static std::string helpMailLink();

 protected:
  void engineEnable() override;

 private:
  bool slidersWired_ = false;
};

}  // namespace game
