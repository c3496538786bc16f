/*
 * Holds the battle still while the player changes the volumes or leaves. The pause is counted by
 * holder: enabling the popup takes Settings and closing it gives Settings back through
 * resumeBattle(). Slider moves go straight to GameSettings. Quitting runs from the button through
 * a dialog to quitToLobby(), which takes a second holder before it closes the menu.
 */
#include "battle/hud/PopupSettingInGame.h"

#include <memory>

#include "battle/BattleController.h"
#include "battle/hud/LobbySwitch.h"
#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "data/GameSettings.h"
#include "engine/core/Trace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "ui/Widgets.h"
#include "ui/CanvasGlobal.h"
#include "ui/DialogListener.h"
#include "ui/Palette.h"

namespace game {

namespace {
void resumeBattle() {
  // Gives back this menu's hold and no other. The controller is looked up at the time of the call,
  // as the battle may be gone when a close ends.
  if (BattleController* controller = BattleController::instance()) controller->resume(PauseHolder::Settings);
}
}  // namespace

void PopupSettingInGame::setupWhenEnabled() {
  if (BattleController* controller = BattleController::instance()) controller->pause(PauseHolder::Settings);
  // Added on every enable and never removed: a popup shown again calls each setter once more per
  // move, with the same value.
  engine::Ref<PopupSettingInGame> self(*this);
  if (engine::Slider* music = musicSlider.get()) music->onValueChanged().add(self, &PopupSettingInGame::onMusicChanged);
  if (engine::Slider* sound = soundSlider.get()) sound->onValueChanged().add(self, &PopupSettingInGame::onSoundChanged);
  refreshSliders();
}

void PopupSettingInGame::refreshSliders() {
  // The slider reports only a change, so each setter is called here once with the saved value.
  const float music = GameSettings::music();
  const float sound = GameSettings::soundFx();
  // Set without notifying: this popup is shown repeatedly and its listeners add up, so a reported
  // change would run each of them.
  if (engine::Slider* slider = musicSlider.get()) slider->setValueWithoutNotify(music);
  if (engine::Slider* slider = soundSlider.get()) slider->setValueWithoutNotify(sound);
  // Applied even when a slider is missing, so the saved volumes hold regardless of the widgets.
  GameSettings::setMusicVolume(music);
  GameSettings::setSoundFxVolume(sound);
}

void PopupSettingInGame::onMusicChanged(float value) { GameSettings::setMusicVolume(value); }
void PopupSettingInGame::onSoundChanged(float value) { GameSettings::setSoundFxVolume(value); }

// Covers the closes that pass no callback of their own, such as the one in quitToLobby().
void PopupSettingInGame::onPopupAction(PopupState action) {
  if (action == PopupState::Closed) resumeBattle();
}

// The release is asked for here and again from onPopupAction(), so giving back a holder already
// released must stay harmless.
void PopupSettingInGame::onClickContinue() { Close(resumeBattle); }

void PopupSettingInGame::onClickButtonQuit() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  // Without the global canvas there is no dialog, and the menu simply stays open.
  if (!canvas) return;
  // The dialog is not part of this popup, so its button reaches the menu through a Ref. Just the
  // left button gets an action here.
  engine::Ref<PopupSettingInGame> self(*this);
  canvas->showDialogTwoButton(Texts::quitDialogTitle, Texts::quitDialogContent, Texts::quitDialogLeft, Texts::quitDialogRight)
      ->setActionOnLeftButtonClick([self] {
        if (PopupSettingInGame* popup = self.get()) popup->quitToLobby();
      });
}

void PopupSettingInGame::quitToLobby() {
  if (!beginAction()) return;
  engine::trace::emit(Texts::traceSettingsQuit, {});
  // End must be taken before Close(): the close releases Settings, and without a second holder the
  // battle would run again during the switch to the lobby.
  if (BattleController* controller = BattleController::instance()) controller->pause(PauseHolder::End);
  LobbySwitch::start();
  Close();
}

void PopupSettingInGame::buildTemplate(PopupSettingInGame& popup) {
  popup.destroyOnHide = false;  // cached and shown again
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::settingsTitle, {900, 900});
  popup.musicSlider =
      engine::Ref<engine::Slider>(Widgets::slider(panel, Texts::settingsMusicSlider, Texts::settingsMusicLabel, {0, 160}));
  popup.soundSlider =
      engine::Ref<engine::Slider>(Widgets::slider(panel, Texts::settingsSoundSlider, Texts::settingsSoundLabel, {0, 20}));
  engine::Ref<PopupSettingInGame> self(popup);
  Widgets::button(panel, Texts::settingsButtonContinue, Texts::settingsContinueLabel, {-210, -300}, {340, 130}, Palette::buttonGo)
      .onClick()
      .add(self, &PopupSettingInGame::onClickContinue);
  Widgets::button(panel, Texts::settingsButtonQuit, Texts::settingsQuitLabel, {210, -300}, {340, 130}, Palette::buttonBack)
      .onClick()
      .add(self, &PopupSettingInGame::onClickButtonQuit);
}

}  // namespace game
