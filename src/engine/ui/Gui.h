#pragma once
// Immediate-mode GUI: live behaviours implementing IGuiDrawer get onGui once per frame in the
// render phase, in enable order. They are listed by the engine as they become live and leave the
// list when disabled or torn down; nothing registers by hand. Rects are pixels from the top-left.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

struct UiDrawItem;
class Gui;

struct GuiStyle {
  int fontSize = 28;
  Color textColor = Color::white();
  bool wordWrap = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color background{0, 0, 0, 0};
};

struct GuiSkin {
  GuiStyle label{28, Color::white(), false, TextAnchor::UpperLeft, {0, 0, 0, 0}};
  GuiStyle button{28, Color::white(), false, TextAnchor::MiddleCenter, {0.25f, 0.25f, 0.25f, 0.9f}};
  GuiStyle box{28, Color::white(), false, TextAnchor::UpperCenter, {0, 0, 0, 0.5f}};
  /// The thumb of a scroll view's bar.
  GuiStyle scrollThumb{28, Color::white(), false, TextAnchor::MiddleCenter, {0.7f, 0.7f, 0.7f, 0.6f}};
};

class IGuiDrawer {
 public:
  virtual ~IGuiDrawer() = default;
  virtual void onGui(Gui& gui) = 0;
};

class Gui {
 public:
  static GuiSkin& skin();
  void label(Rect r, std::string_view text, const GuiStyle& style = skin().label);
  void box(Rect r, std::string_view text, const GuiStyle& style = skin().box);
  /// True in the pass of the frame whose input phase saw a press and a release inside r.
  bool button(Rect r, std::string_view text, const GuiStyle& style = skin().button);
  /// Thickness of a scroll view's bar, inside the view's right (or bottom) edge.
  static constexpr float scrollBarSize = 12;
  /// Starts a scrolled, clipped region; returns the scroll clamped to the content. Inside it,
  /// rects are in the content's coordinates: content's top-left shows at r's top-left at scroll
  /// (0, 0). A bar is drawn on each axis where the content exceeds the view.
  Vector2 beginScrollView(Rect r, Vector2 scroll, Rect content);
  void endScrollView();

  /// Calls every live drawer, in enable order.
  void runPass();
  void appendDrawItems(std::vector<UiDrawItem>& out);

 private:
  struct Item {
    Rect rect;  // top-left origin
    std::string text;
    GuiStyle style;
    bool clipped;
    Rect clip;
  };
  struct ScrollFrame {
    Rect view;       // on screen
    Vector2 offset;  // content point shown at the view's top-left
    Vector2 scroll, maxScroll;
    Vector2 contentSize;
  };
  void addItem(Rect screenRect, std::string_view text, const GuiStyle& style);
  void drawScrollBars(const ScrollFrame& f);
  Rect toScreen(Rect r) const;
  std::vector<Item> items_;
  std::vector<ScrollFrame> scrolls_;
  std::optional<Vector2> press_, release_;  // finger 0, top-left origin
  friend class UiModule;
};

}  // namespace engine
