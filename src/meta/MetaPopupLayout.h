#pragma once
// Layout helpers shared by the meta popups' templates: a button wired to a handler of its popup,
// a popup panel with its title and its close button in the top-right corner, and a two-sided
// button node.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "meta/EconomyTexts.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::MetaPopupLayout {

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

/// One side of a two-sided button node.
template <class P>
struct Side {
  std::string_view name;
  std::string_view text;
  void (P::*handler)();
  engine::Color color;
};

/// Two buttons in one place as the two sides of an ItemNode, the positive one shown.
template <class P>
ItemNode& twoSidedButton(engine::RectTransform& parent, std::string_view name, engine::Vector2 at, P& popup,
                         const Side<P>& positive, const Side<P>& negative) {
  engine::RectTransform& node = Widgets::panel(parent, name, {420, 140}, at, Palette::panel);
  engine::Button& yes = button(node, positive.name, positive.text, {}, popup, positive.handler, positive.color, {400, 130});
  engine::Button& no = button(node, negative.name, negative.text, {}, popup, negative.handler, negative.color, {400, 130});
  ItemNode& itemNode = node.object().addComponent<ItemNode>();
  itemNode.itemPositive = engine::Ref<engine::SceneObject>(yes.object());
  itemNode.itemNegative = engine::Ref<engine::SceneObject>(no.object());
  itemNode.setPositive(true);
  return itemNode;
}

}  // namespace game::MetaPopupLayout
