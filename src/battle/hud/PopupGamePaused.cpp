#include "battle/hud/PopupGamePaused.h"

#include "battle/BattleController.h"
#include "battle/hud/Texts.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

namespace ui = engine::ui;

bool PopupGamePaused::onBackPress() {
  if (BattleController* controller = BattleController::instance()) controller->resume(PauseHolder::Settings);
  Close();
  return true;
}

void PopupGamePaused::build(PopupGamePaused& popup) {
  engine::RectTransform& panel = ui::panel(popup.transform(), "Panel", {0.16f, 0.18f, 0.24f, 1}, {800, 500});
  engine::Text& title = ui::text(panel, "Title", Texts::gamePausedTitle, 60, engine::TextAnchor::MiddleCenter, {700, 100});
  engine::rectOf(title.object())->setAnchoredPosition({0, 140});
  engine::Button& resume = ui::button(panel, "Resume", Texts::gamePausedResume, {340, 130});
  engine::rectOf(resume.object())->setAnchoredPosition({0, -120});
  resume.onClick().add(engine::Ref<PopupGamePaused>(popup), &PopupGamePaused::onClickResume);
}

void PopupIngameToast::setData(const std::string& message) {
  if (engine::Text* text = textContent.get()) text->setText(message);
}

void PopupIngameToast::build(PopupIngameToast& popup) {
  popup.hasPrivateBackground = true;
  engine::RectTransform& panel = ui::panel(popup.transform(), "Panel", {0, 0, 0, 0.6f}, {900, 160});
  engine::Text& text = ui::text(panel, "Content", "", 48, engine::TextAnchor::MiddleCenter, {860, 140});
  popup.textContent = engine::Ref<engine::Text>(text);
}

}  // namespace game
