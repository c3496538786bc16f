/*
 * Runs an immediate-mode GUI pass: it gathers finger 0's press and release, calls the live
 * drawers, and keeps what they draw as items. Drawer calls turn their rects into screen pixels
 * through the stack of open scroll views, so beginScrollView and endScrollView must be paired.
 * appendDrawItems later converts the items of the last pass for the renderer, so it has to follow
 * runPass.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/StaticRegistry.h"
#include "engine/platform/Input.h"
#include "engine/platform/ScreenSize.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
StaticSlot<GuiSkin> guiSkin("gui skin");
}

GuiSkin& Gui::skin() { return *guiSkin; }


Rect Gui::toScreen(Rect r) const {
  for (const ScrollFrame& f : scrolls_) {
    r.x += f.view.x - f.offset.x;
    r.y += f.view.y - f.offset.y;
  }
  return r;
}

void Gui::addItem(Rect screenRect, std::string_view text, const GuiStyle& style) {
  bool clipped = !scrolls_.empty();
  items_.push_back({screenRect, std::string(text), style, clipped, clipped ? scrolls_.back().view : Rect{}});
}

void Gui::label(Rect r, std::string_view text, const GuiStyle& style) { addItem(toScreen(r), text, style); }
void Gui::box(Rect r, std::string_view text, const GuiStyle& style) { label(r, text, style); }

// Both ends of the click must lie in the button and, inside a scroll view, in the innermost view
// too, so a part scrolled out of sight cannot be clicked.
bool Gui::button(Rect r, std::string_view text, const GuiStyle& style) {
  label(r, text, style);
  if (!press_ || !release_) return false;
  Rect s = toScreen(r);
  auto inside = [&](Vector2 p) {
    if (!scrolls_.empty() && !scrolls_.back().view.contains(p)) return false;
    return s.contains(p);
  };
  return inside(*press_) && inside(*release_);
}

Vector2 Gui::beginScrollView(Rect r, Vector2 scroll, Rect content) {
  Rect view = toScreen(r);
  Vector2 maxScroll{std::max(0.f, content.width - r.width), std::max(0.f, content.height - r.height)};
  Vector2 clamped{Mathf::clamp(scroll.x, 0.f, maxScroll.x), Mathf::clamp(scroll.y, 0.f, maxScroll.y)};
  // With r at (50, 100), content at (0, 0) and a scroll of (0, 30), content y 40 appears at 100 +
  // 40 - 30 = 110.
  scrolls_.push_back({view, clamped + Vector2{content.x, content.y}, clamped, maxScroll, {content.width, content.height}});
  return clamped;
}

void Gui::endScrollView() {
  if (scrolls_.empty()) return;
  ScrollFrame f = scrolls_.back();
  // Popped before the bars are drawn, so they are not clipped by the view they belong to.
  scrolls_.pop_back();
  drawScrollBars(f);
}

// A thumb sized by the visible share of the content, placed by the scroll's share of its range.
void Gui::drawScrollBars(const ScrollFrame& f) {
  const Rect& v = f.view;
  if (f.maxScroll.y > 0) {
    // A 200 high view on 800 of content gets a thumb of 50. At scroll 300 of 600 it sits 75 below
    // the view's top.
    float length = v.height * v.height / f.contentSize.y;
    float y = v.y + (v.height - length) * f.scroll.y / f.maxScroll.y;
    addItem({v.xMax() - scrollBarSize, y, scrollBarSize, length}, {}, skin().scrollThumb);
  }
  if (f.maxScroll.x > 0) {
    float length = v.width * v.width / f.contentSize.x;
    float x = v.x + (v.width - length) * f.scroll.x / f.maxScroll.x;
    addItem({x, v.yMax() - scrollBarSize, length, scrollBarSize}, {}, skin().scrollThumb);
  }
}

void Gui::runPass() {
  items_.clear();
  // A press survives from pass to pass until its release has been seen by one pass; both are then
  // dropped, so a click reports only once.
  if (release_) press_.reset();
  release_.reset();
  if (InputModule* in = Engine::current().findModule<InputModule>()) {
    float h = detail::virtualScreenSize().y;
    for (const PointerChange& c : in->pointerChanges()) {
      if (c.finger != 0) continue;
      // Pointer positions count from the bottom: on a 1920 high screen, y 1800 becomes 120 from
      // the top.
      Vector2 p{c.position.x, h - c.position.y};
      if (c.kind == PointerChange::Kind::Down) {
        press_ = p;
        release_.reset();
      } else if (c.kind == PointerChange::Kind::Up && press_) {
        release_ = p;
      } else if (c.kind == PointerChange::Kind::Cancel) {
        press_.reset();
      }
    }
  }
  scrolls_.clear();
  Engine::current().world().list(detail::ListGui).walk([&](Behaviour& b) {
    if (b.isPending()) return;
    if (auto* d = dynamic_cast<IGuiDrawer*>(&b)) detail::guardCall("onGui", &b, [&] { d->onGui(*this); });
  });
  // Discards views a drawer left open, so their offsets do not outlive the pass.
  scrolls_.clear();
}

void Gui::appendDrawItems(std::vector<UiDrawItem>& out) {
  float h = detail::virtualScreenSize().y;
  // Returns to a bottom-left origin. The new y comes from the rect's lower edge: y 100 with height
  // 50 on a 1920 screen gives 1770.
  auto flip = [h](Rect r) { return Rect{r.x, h - r.yMax(), r.width, r.height}; };
  for (const Item& it : items_) {
    UiDrawItem d;
    d.kind = UiDrawItem::Kind::Gui;
    d.rect = flip(it.rect);
    d.color = it.style.background;
    d.text = it.text;
    d.fontSize = it.style.fontSize;
    d.alignment = it.style.alignment;
    d.wrap = it.style.wordWrap;
    d.clipped = it.clipped;
    d.clip = flip(it.clip);
    out.push_back(std::move(d));
  }
}

}  // namespace engine
