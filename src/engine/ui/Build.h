#pragma once
// Screen-building helpers: a screen's widget tree reads in a few lines.
//   auto& root = ui::canvas("Popup", 10);
//   auto& panel = ui::panel(root, "Panel", {0.1f, 0.1f, 0.1f, 0.9f}, {900, 1200});
//   auto& list = ui::verticalList(panel, "List", 20, {40, 40, 40, 40});
//   ui::text(list, "Title", "Settings", 64);
//   ui::button(list, "Close", "Close", {600, 140}).onClick().add([] { ... });
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace engine

namespace engine::ui {

/// A screen-space canvas (1080 x 1920 reference, Expand) at the given sorting order.
RectTransform& canvas(std::string name, int sortingOrder = 0);
/// A centred rectangle with a plain image of that colour.
RectTransform& panel(Transform& parent, std::string name, Color color, Vector2 size);
/// A rect filling its parent (with an optional inset on every side).
RectTransform& fill(Transform& parent, std::string name, float inset = 0);
Image& image(Transform& parent, std::string name, Color color, Vector2 size);
Text& text(Transform& parent, std::string name, std::string_view content, int fontSize = 40,
           TextAnchor alignment = TextAnchor::MiddleCenter, Vector2 size = {600, 80});
/// A button with an image background and a centred label child named "Label".
Button& button(Transform& parent, std::string name, std::string_view label, Vector2 size = {400, 120},
               Color color = Color::white(), int fontSize = 40);
/// A vertical list that sizes its children's width and stacks them from the top.
VerticalLayoutGroup& verticalList(Transform& parent, std::string name, float spacing = 0, Padding padding = {});
HorizontalLayoutGroup& horizontalList(Transform& parent, std::string name, float spacing = 0, Padding padding = {});
/// Fixes the size a child asks for inside a list.
LayoutElement& preferSize(RectTransform& r, float width, float height);

}  // namespace engine::ui
