/*
 * Builds panels, labels, buttons, sliders, icons and notification dots in code, from the engine's
 * UI builders and the Palette's colours and sizes. The larger pieces are put together from panel()
 * and label(); label() and button() raise what they are given to the Palette's minimums.
 * tooSmall() and tooSmallInTemplate() check a finished tree against the same minimums, because a
 * scaled-down parent can still shrink a piece below them.
 */
#include "ui/Widgets.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/NotificationNode.h"

namespace game::Widgets {

namespace {

constexpr engine::Vector2 kSliderSize{520, 60};
constexpr float kTitleBand = 150;

engine::RectTransform& place(engine::RectTransform& r, engine::Vector2 at) {
  r.setAnchoredPosition(at);
  return r;
}

// Chooses between dark and light lettering on a background. The weights add up to 1: full green
// alone gives 0.55 and counts as light, full red alone gives 0.3 and does not.
bool isLight(engine::Color c) { return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b > 0.5f; }

// Goes depth first, carrying the path and the product of the vertical scales from the root down. A
// font of 40 under a parent scaled to 0.5 is measured as 20. Scales above the root are not
// counted.
void walk(const engine::Transform& t, const std::string& path, float scale, std::vector<std::string>& out) {
  const engine::SceneObject& o = t.object();
  const float s = scale * t.localScale().y;
  const std::string here = path.empty() ? o.name() : path + "/" + o.name();
  if (const auto* text = o.getComponent<engine::Text>()) {
    const float size = static_cast<float>(text->fontSize()) * s;
    // The 0.01 keeps rounding in the scale product from reporting a size that sits exactly at the
    // minimum. The reported number is cut to a whole one, so 23.9 reads as 23.
    if (size + 0.01f < static_cast<float>(Palette::minFontSize))
      out.push_back(here + ": text " + std::to_string(static_cast<int>(size)) + " px");
  }
  if (o.getComponent<engine::Button>()) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) {
      const float height = rect->size().y * s;
      if (height + 0.01f < Palette::minButtonHeight)
        out.push_back(here + ": button " + std::to_string(static_cast<int>(height)) + " px tall");
    }
  }
  for (engine::Transform* child : t.children()) walk(*child, here, s, out);
}

}  // namespace

engine::RectTransform& panel(engine::Transform& parent, std::string_view name, engine::Vector2 size, engine::Vector2 at,
                             engine::Color color) {
  return place(engine::ui::panel(parent, std::string(name), color, size), at);
}

engine::RectTransform& popupPanel(engine::Transform& parent, std::string_view title, engine::Vector2 size) {
  engine::RectTransform& p = panel(parent, "Panel", size);
  if (!title.empty()) {
    // The band's centre lies half a band below the panel's top edge: for a height of 1000 that is
    // 500 - 75 = 425. An empty title leaves the panel without a band.
    engine::RectTransform& band = panel(p, "TitleBand", {size.x, kTitleBand}, {0, size.y / 2 - kTitleBand / 2},
                                        Palette::panelTitle);
    label(band, "Title", title, {}, Palette::titleSize, {size.x - 40, kTitleBand - 20});
  }
  return p;
}

// A font below the minimum is raised without notice, so the box must have room for at least
// Palette::minFontSize.
engine::Text& label(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at,
                    int fontSize, engine::Vector2 box, engine::Color color) {
  engine::Text& t = engine::ui::text(parent, std::string(name), content, std::max(fontSize, Palette::minFontSize),
                                     engine::TextAnchor::MiddleCenter, box);
  t.setColor(color);
  place(*engine::rectOf(t.object()), at);
  return t;
}

engine::Text& darkLabel(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at,
                        int fontSize, engine::Vector2 box) {
  return label(parent, std::string(name), content, at, fontSize, box, Palette::labelDark);
}

engine::Button& button(engine::Transform& parent, std::string_view name, std::string_view text, engine::Vector2 at,
                       engine::Vector2 size, engine::Color color, int fontSize) {
  // Changes only the local copy of size. A caller that spaces rows by a smaller height than the
  // minimum has to allow for the taller button.
  size.y = std::max(size.y, Palette::minButtonHeight);
  engine::Button& b = engine::ui::button(parent, std::string(name), text, size, color,
                                         std::max(fontSize, Palette::minFontSize));
  // Inactive objects are searched too, so the caption gets its contrast colour even while it is
  // switched off.
  if (auto* label = b.object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
    label->setColor(isLight(color) ? Palette::labelDark : Palette::label);
  place(*engine::rectOf(b.object()), at);
  return b;
}

// Lays out a row around at: with at.x = 0 and centred rectangles, the caption spans -540 to -300
// and the track -140 to 380.
engine::Slider& slider(engine::Transform& parent, std::string_view name, std::string_view text, engine::Vector2 at) {
  engine::Text& caption = darkLabel(parent, std::string(name) + "Label", text, {at.x - 420, at.y});
  engine::rectOf(caption.object())->setSizeDelta({240, 90});
  engine::RectTransform& track = panel(parent, std::string(name), kSliderSize, {at.x + 120, at.y}, Palette::track);
  engine::RectTransform& fill = engine::ui::fill(track, "Fill");
  fill.object().addComponent<engine::Image>().setColor(Palette::buttonGo);
  engine::Slider& s = track.object().addComponent<engine::Slider>();
  s.setRange(0, 1);
  s.setFillRect(&fill);
  return s;
}

// The border is the frame itself, showing around a card-coloured face laid over it. The returned
// image is the frame's, so setGrade recolours the border and leaves the face alone.
engine::Image& gradeFrame(engine::Transform& parent, std::string_view name, int grade, engine::Vector2 size,
                          engine::Vector2 at, float border) {
  engine::RectTransform& frame = panel(parent, std::string(name), size, at, Palette::grade(grade));
  engine::RectTransform& face = engine::ui::fill(frame, "Face", border);
  face.object().addComponent<engine::Image>().setColor(Palette::card);
  return *frame.object().getComponent<engine::Image>();
}

void setGrade(engine::Image& frame, int grade) { frame.setColor(Palette::grade(grade)); }

engine::Image& iconSquare(engine::Transform& parent, std::string_view name, std::string_view letter, engine::Color color,
                          float side, engine::Vector2 at) {
  engine::RectTransform& square = panel(parent, std::string(name), {side, side}, at, color);
  // One letter fills the square; a word is sized to fit its width.
  const float fit = side * 1.8f / static_cast<float>(std::max<std::size_t>(letter.size(), 1));
  // With a side of 100, one letter gets min(70, 180) = 70 and a five-letter word min(70, 36) = 36,
  // unless the minimum font is larger. Empty text counts as one letter, which avoids a division by
  // zero.
  const int font = std::max(static_cast<int>(std::min(side * 0.7f, fit)), Palette::minFontSize);
  label(square, "Letter", letter, {}, font, {side, side}, isLight(color) ? Palette::labelDark : Palette::label);
  return *square.object().getComponent<engine::Image>();
}

// The returned rectangle is not always side by side: for a side of 50, gold's root is 35 wide and
// the logs bar is 80 x 30. Layouts that read its size must allow for that.
engine::RectTransform& currencyIcon(engine::Transform& parent, Icon icon, float side, engine::Vector2 at) {
  switch (icon) {
    case Icon::Gold: {
      // A disc drawn as a cross of three rectangles: round enough at counter size.
      engine::RectTransform& disc = panel(parent, "IconGold", {side * 0.7f, side}, at, Palette::gold);
      panel(disc, "Wide", {side, side * 0.7f}, {}, Palette::gold);
      panel(disc, "Mid", {side * 0.88f, side * 0.88f}, {}, Palette::gold);
      const int font = std::max(static_cast<int>(side * 0.7f), Palette::minFontSize);
      label(disc, "Letter", "G", {}, font, {side, side}, Palette::labelDark);
      return disc;
    }
    case Icon::Diamond:
      return *engine::rectOf(iconSquare(parent, "IconDiamond", "D", Palette::diamond, side, at).object());
    case Icon::Hammer:
      return *engine::rectOf(iconSquare(parent, "IconHammer", "H", Palette::brown, side, at).object());
    case Icon::Logs: {
      engine::RectTransform& bar = panel(parent, "IconLogs", {side * 1.6f, side * 0.6f}, at, Palette::brown);
      label(bar, "Letter", "L", {}, Palette::minFontSize, {side * 1.6f, side * 0.6f});
      return bar;
    }
  }
  // Reached only by a value that has no case above; it gives a plain square without a letter.
  return panel(parent, "Icon", {side, side}, at);
}

std::vector<std::string> tooSmall(const engine::SceneObject& root) {
  std::vector<std::string> out;
  walk(root.transform(), "", 1.f, out);
  return out;
}

// Measures a temporary copy of the template. When no copy can be made, the list holds one entry
// saying so, so an empty list means that a tree was really checked.
std::vector<std::string> tooSmallInTemplate(std::string_view path) {
  engine::Ref<engine::SceneObject> copy = engine::instantiate(engine::Resources::load<engine::Template>(path));
  if (!copy) return {std::string(path) + ": no template"};
  std::vector<std::string> out = tooSmall(*copy);
  // The findings are strings of their own, so they outlive the copy.
  engine::destroyImmediate(*copy);
  return out;
}

// The dot's centre sits inset from the top right corner: on a 200 x 100 rectangle with inset 10 it
// is at (90, 40). The place is worked out once, so give the rectangle its size before calling
// this.
NotificationNode& notificationDot(engine::RectTransform& on, float inset) {
  const engine::Vector2 size = on.sizeDelta();
  engine::RectTransform& dot = panel(on, "Dot", {36, 36}, {size.x / 2 - inset, size.y / 2 - inset}, Palette::enemy);
  dot.object().setActive(false);
  // The node goes on the owner, not on the dot, so hiding the dot does not switch off the node
  // that holds it as its icon.
  NotificationNode& node = on.object().addComponent<NotificationNode>();
  node.iconAlarm = engine::Ref<engine::SceneObject>(dot.object());
  return node;
}

}  // namespace game::Widgets
