/*
 * Assembles the two pieces a battle popup is laid out from, a coloured panel with a title and a
 * button at a given spot, and returns references to them so the caller can add more or attach
 * handlers.
 */
#include "battle/hud/BattlePopupLayout.h"

#include <string>

#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::BattlePopupLayout {

engine::RectTransform& titledPanel(Popup& popup, std::string_view title, engine::Vector2 size) {
  engine::RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", panelColor, size);
  engine::Text& text = engine::ui::text(panel, "Title", title, 60, engine::TextAnchor::MiddleCenter, {size.x - 80, 100});
  // With the default height of 700 the title's y becomes 700 / 2 - 90 = 260.
  engine::rectOf(text.object())->setAnchoredPosition({0, size.y / 2 - 90});
  return panel;
}

engine::Button& placedButton(engine::RectTransform& panel, std::string_view name, std::string_view label,
                             engine::Vector2 position, engine::Vector2 size) {
  engine::Button& button = engine::ui::button(panel, std::string(name), label, size, buttonColor);
  engine::rectOf(button.object())->setAnchoredPosition(position);
  return button;
}

}  // namespace game::BattlePopupLayout
