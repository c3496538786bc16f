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

void Gui::label(Rect r, std::string_view text, const GuiStyle& style) {
  Rect s = toScreen(r);
  bool clipped = !scrolls_.empty();
  items_.push_back({s, std::string(text), style, clipped, clipped ? scrolls_.back().view : Rect{}});
}
void Gui::box(Rect r, std::string_view text, const GuiStyle& style) { label(r, text, style); }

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
  scrolls_.push_back({view, clamped});
  return clamped;
}

void Gui::endScrollView() {
  if (!scrolls_.empty()) scrolls_.pop_back();
}

void Gui::runPass() {
  items_.clear();
  if (release_) press_.reset();
  release_.reset();
  if (InputModule* in = Engine::current().findModule<InputModule>()) {
    float h = detail::virtualScreenSize().y;
    for (const PointerChange& c : in->pointerChanges()) {
      if (c.finger != 0) continue;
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
  scrolls_.clear();
}

void Gui::appendDrawItems(std::vector<UiDrawItem>& out) {
  float h = detail::virtualScreenSize().y;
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
