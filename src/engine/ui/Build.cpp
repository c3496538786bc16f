/*
 * Assembles widgets from a named UI object, a size and the components each one needs. New objects
 * come from make, either directly or through fill, while preferSize only works on an existing
 * rect. Helpers return references into the built object, so callers can keep configuring it or
 * parent more widgets under it.
 */
#include "engine/ui/Build.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// The local Ref ends with this call, so the returned reference relies on the scene keeping the
// object alive.
RectTransform& make(Transform* parent, std::string name, Vector2 size) {
  Ref<SceneObject> o = SceneObject::createUi(std::move(name), parent);
  // The unchecked cast needs createUi to give the object a RectTransform.
  RectTransform& r = static_cast<RectTransform&>(o->transform());
  r.setSizeDelta(size);
  return r;
}
}  // namespace

RectTransform& canvas(std::string name, int sortingOrder) {
  RectTransform& r = make(nullptr, std::move(name), {});
  r.object().addComponent<Canvas>().setSortingOrder(sortingOrder);
  return r;
}

RectTransform& panel(Transform& parent, std::string name, Color color, Vector2 size) {
  RectTransform& r = make(&parent, std::move(name), size);
  r.object().addComponent<Image>().setColor(color);
  return r;
}

RectTransform& fill(Transform& parent, std::string name, float inset) {
  RectTransform& r = make(&parent, std::move(name), {});
  r.stretch();
  // Once stretched, the size is an offset from the parent's: an inset of 10 gives -20 per axis, 10
  // for each side.
  r.setSizeDelta({-2 * inset, -2 * inset});
  return r;
}

Image& image(Transform& parent, std::string name, Color color, Vector2 size) {
  Image& img = make(&parent, std::move(name), size).object().addComponent<Image>();
  img.setColor(color);
  return img;
}

Text& text(Transform& parent, std::string name, std::string_view content, int fontSize, TextAnchor alignment,
           Vector2 size) {
  Text& t = make(&parent, std::move(name), size).object().addComponent<Text>();
  t.setText(std::string(content));
  t.setFontSize(fontSize);
  t.setAlignment(alignment);
  // Text takes no pointer hits, so it can't block a control behind it.
  t.setRaycastTarget(false);
  return t;
}

Button& button(Transform& parent, std::string name, std::string_view label, Vector2 size, Color color, int fontSize) {
  RectTransform& r = make(&parent, std::move(name), size);
  Image& bg = r.object().addComponent<Image>();
  bg.setColor(color);
  Button& b = r.object().addComponent<Button>();
  b.setTargetGraphic(&bg);
  // The label is a child rect filling the button, so it follows the button's size.
  RectTransform& lr = fill(r, "Label");
  Text& t = lr.object().addComponent<Text>();
  t.setText(std::string(label));
  t.setFontSize(fontSize);
  t.setAlignment(TextAnchor::MiddleCenter);
  t.setColor(Color::black());
  // Leaves pointer hits to the background image, which is the button's target graphic.
  t.setRaycastTarget(false);
  return b;
}

VerticalLayoutGroup& verticalList(Transform& parent, std::string name, float spacing, Padding padding) {
  RectTransform& r = fill(parent, std::move(name));
  auto& g = r.object().addComponent<VerticalLayoutGroup>();
  g.setSpacing(spacing);
  g.setPadding(padding);
  g.setChildAlignment(TextAnchor::UpperCenter);
  // Size control and forced expansion are both off, on either axis, so the group doesn't impose
  // sizes on its children.
  g.setChildControlSize(false, false);
  g.setChildForceExpand(false, false);
  return g;
}

HorizontalLayoutGroup& horizontalList(Transform& parent, std::string name, float spacing, Padding padding) {
  RectTransform& r = fill(parent, std::move(name));
  auto& g = r.object().addComponent<HorizontalLayoutGroup>();
  g.setSpacing(spacing);
  g.setPadding(padding);
  g.setChildAlignment(TextAnchor::MiddleCenter);
  g.setChildControlSize(false, false);
  g.setChildForceExpand(false, false);
  return g;
}

LayoutElement& preferSize(RectTransform& r, float width, float height) {
  // Uses addUniqueComponent so that repeated calls don't stack up layout elements on one rect.
  LayoutElement& e = r.object().addUniqueComponent<LayoutElement>();
  e.setPreferredSize(width, height);
  return e;
}

}  // namespace engine::ui
