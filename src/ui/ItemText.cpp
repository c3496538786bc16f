/*
 * Sets one text and switches its object on or off; without a wired text, setText() does nothing.
 */
#include "ui/ItemText.h"

#include "engine/ui/Text.h"

namespace game {

void ItemText::wireDefaults() {
  textContent = engine::refOrEmpty(object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive));
}

void ItemText::setText(const std::string& text) {
  if (textContent) textContent->setText(text);
}

void ItemText::setActive(bool isActive) { object().setActive(isActive); }

}  // namespace game
