#pragma once
// Layout helpers shared by the small economy popups' templates: a button wired to a handler of
// its popup, and a popup panel with its title and its close button in the top-right corner.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "meta/EconomyTexts.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::EconomyLayout {

template <class P>
engine::Button& button(engine::RectTransform& parent, std::string_view name, std::string_view text, engine::Vector2 at,
                       P& popup, void (P::*handler)(), engine::Color color = Palette::button,
                       engine::Vector2 size = {340, 130}) {
  engine::Button& b = Widgets::button(parent, name, text, at, size, color);
  b.onClick().add(engine::Ref<P>(popup), handler);
  return b;
}

/// The popup's panel of that size, closed by P::onClickButtonClose.
template <class P>
engine::RectTransform& framePanel(P& popup, std::string_view title, engine::Vector2 size) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), title, size);
  button(panel, Texts::buttonCloseName, Texts::economyClose, {size.x / 2 - 130, size.y / 2 - 80}, popup, &P::onClickButtonClose,
         Palette::buttonBack, {220, 120});
  return panel;
}

}  // namespace game::EconomyLayout
