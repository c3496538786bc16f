/*
 * Shows a fixed text and removes it again through a coroutine that start() launches.
 */
#include "battle/hud/PopupRoundWarning.h"

#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void PopupRoundWarning::start() { startRoutine(closeLater()); }

engine::Routine PopupRoundWarning::closeLater() {
  co_await engine::seconds(LIFETIME);
  Close();
}

void PopupRoundWarning::buildTemplate(PopupRoundWarning& popup) {
  // No title is passed; the label below carries the whole message.
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {1000, 240});
  popup.textRound = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextRound", Texts::roundWarningText, {0, 0}, 60));
}

}  // namespace game
