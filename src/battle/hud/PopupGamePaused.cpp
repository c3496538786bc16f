/*
 * Handles closing the pause popup and filling the toast. Both pause controls go through
 * onBackPress, so the back key and the button cannot drift apart.
 */
#include "battle/hud/PopupGamePaused.h"

#include "battle/BattleController.h"
#include "battle/hud/Texts.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace ui = engine::ui;

bool PopupGamePaused::onBackPress() {
  // Passes the Settings holder to resume. Without a battle controller there is nothing to resume,
  // but the popup still closes.
  if (BattleController* controller = BattleController::instance()) controller->resume(PauseHolder::Settings);
  Close();
  return true;
}

void PopupGamePaused::build(PopupGamePaused& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::gamePausedTitle, {800, 500});
  engine::Button& resume = Widgets::button(panel, "Resume", Texts::gamePausedResume, {0, -100}, {340, 130}, Palette::buttonGo);
  resume.onClick().add(engine::Ref<PopupGamePaused>(popup), &PopupGamePaused::onClickResume);
}

void PopupIngameToast::setData(const std::string& message) {
  // Does nothing when the text widget is gone.
  if (engine::Text* text = textContent.get()) text->setText(message);
}

void PopupIngameToast::build(PopupIngameToast& popup) {
  popup.hasPrivateBackground = true;
  engine::RectTransform& panel = Widgets::panel(popup.transform(), "Panel", {900, 160}, {}, Palette::rgb(0, 0, 0, 0.6f));
  engine::Text& text = Widgets::label(panel, "Content", "", {}, 48, {860, 140});
  // setData writes through this reference, so a message can appear only after build has set it.
  popup.textContent = engine::Ref<engine::Text>(text);
}

}  // namespace game
