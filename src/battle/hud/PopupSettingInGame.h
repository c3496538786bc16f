#pragma once
// PopupSettingInGame: the battle's pause menu. Each enable pauses the battle by the Settings
// holder, adds the volume listeners to the two sliders and shows the saved volumes; every close
// (Continue, the back key, a quit) releases that holder again when it ends. Quit asks first; its
// confirm puts the battle in its ending state (End, never released), starts the covered switch to
// the lobby and closes: nothing of the run is recorded or paid.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Slider;
}

namespace game {

class PopupSettingInGame : public Popup {
 public:
  using Popup::Close;

  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> soundSlider;

  /// Closes; when it has closed, the battle resumes.
  void onClickContinue();
  /// The two-button dialog whose left button quits to the lobby.
  void onClickButtonQuit();
  void quitToLobby();

  static void buildTemplate(PopupSettingInGame& popup);

 protected:
  void onEnable() override { setupWhenEnabled(); }
  void onPopupAction(PopupState action) override;

 private:
  void setupWhenEnabled();
  void refreshSliders();
  void onMusicChanged(float value);
  void onSoundChanged(float value);
};

}  // namespace game
