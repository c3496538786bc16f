/*
 * Builds simple popup pieces: a panel, a text line, a button and a captioned slider. Each helper
 * creates its object under the given parent and returns a reference to the new component, so
 * callers can adjust it further. panel and slider create their texts through line, so a change to
 * its size or alignment reaches them too.
 */
#include "battle/hud/PopupLayout.h"

#include <string>

#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game::PopupLayout {

namespace {
constexpr engine::Vector2 kSliderSize{520, 60};
constexpr engine::Color kTrackColor{0.3f, 0.3f, 0.35f, 1.f};
constexpr engine::Color kFillColor{0.4f, 0.8f, 0.4f, 1.f};
}  // namespace

engine::RectTransform& panel(engine::Transform& parent, std::string_view title, engine::Vector2 size) {
  engine::RectTransform& p = engine::ui::panel(parent, "Panel", panelColor, size);
  // An empty title creates no text object. The offset follows the height: a 500-high panel puts
  // the title at y = 160.
  if (!title.empty()) line(p, "Title", title, {0, size.y / 2 - 90}, 60);
  return p;
}

engine::Text& line(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at,
                   int fontSize) {
  engine::Text& t = engine::ui::text(parent, std::string(name), content, fontSize, engine::TextAnchor::MiddleCenter, {820, 90});
  engine::rectOf(t.object())->setAnchoredPosition(at);
  return t;
}

engine::Button& button(engine::Transform& parent, std::string_view name, std::string_view label, engine::Vector2 at,
                       engine::Vector2 size) {
  engine::Button& b = engine::ui::button(parent, std::string(name), label, size, buttonColor);
  engine::rectOf(b.object())->setAnchoredPosition(at);
  return b;
}

engine::Slider& slider(engine::Transform& parent, std::string_view name, std::string_view label, engine::Vector2 at) {
  engine::Text& caption = line(parent, std::string(name) + "Label", label, {at.x - 420, at.y});
  // Narrows the 820-wide box that line creates, which would otherwise reach across the track. With
  // at.x = 0 the caption sits at -420 and the track at 120.
  engine::rectOf(caption.object())->setSizeDelta({240, 90});
  engine::RectTransform& track = engine::ui::panel(parent, std::string(name), kTrackColor, kSliderSize);
  track.setAnchoredPosition({at.x + 120, at.y});
  engine::RectTransform& fill = engine::ui::fill(track, "Fill");
  fill.object().addComponent<engine::Image>().setColor(kFillColor);
  engine::Slider& s = track.object().addComponent<engine::Slider>();
  s.setRange(0, 1);
  // The slider needs this rectangle to show its value; the range of 0 to 1 makes that value a
  // fraction.
  s.setFillRect(&fill);
  return s;
}

}  // namespace game::PopupLayout
