/*
 * Drives the UI module through injected pointer input and checks which graphic is hit, what is
 * drawn in which order, and how buttons, toggles, sliders and scroll views react. A test builds a
 * small tree of boxes under a canvas, queues input, steps frames so the module handles it, then
 * reads states, draw items or callback logs. Direct raycasts and tree walks are asked for without
 * a step, while draw lists and pointer gestures need one. Positions rely on a box with zero offset
 * being centred at screen point (540, 960), with one canvas unit equal to one pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

class UiEventTest : public testing::Fixture {
 protected:
  UiModule& ui() { return *UiModule::find(); }
  // Gives the hit as a name, with "-" for no hit, so a miss shows up as a plain string mismatch
  // instead of a null dereference.
  std::string topAt(Vector2 p) {
    Graphic* g = ui().raycast(p);
    return g ? g->object().name() : "-";
  }
  // Steps first so the draw list reflects changes made since the last frame. The outer loop
  // follows the draw list, so names come out back to front. Items whose source was not passed to
  // track() are skipped silently.
  std::vector<std::string> drawOrder() {
    step();
    std::vector<std::string> names;
    for (const UiDrawItem& d : ui().drawList())
      for (auto* g : drawn_)
        if (g->instanceId() == d.source) names.push_back(g->object().name());
    return names;
  }
  // The graphic must exist and stay alive for later drawOrder() calls, which dereference the
  // stored pointer.
  void track(RectTransform& r) { drawn_.push_back(r.graphic()); }
  std::vector<Graphic*> drawn_;
};

TEST_F(UiEventTest, DrawAndHitOrderTable) {
  const Vector2 p{540, 960};
  RectTransform& c = uitest::canvas("A");
  RectTransform& a = uitest::box(c, "a", {}, {200, 200});
  RectTransform& b = uitest::box(c, "b", {}, {200, 200});
  RectTransform& bChild = uitest::box(b, "bChild", {}, {50, 50});
  for (auto* r : {&c, &a, &b, &bChild}) if (r->graphic()) track(*r);
  // Siblings: later above earlier; children above their parent.
  EXPECT_EQ(topAt(p), "bChild");
  // 80 right of centre is inside b (half width 100) but outside bChild (half width 25), so b
  // itself is hit.
  EXPECT_EQ(topAt({540 + 80, 960}), "b");
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"a", "b", "bChild"}));
  // Last sibling brings a subtree to the front.
  a.setAsLastSibling();
  EXPECT_EQ(topAt(p), "a");
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"b", "bChild", "a"}));
  // A group that does not block raycasts lets the touch through; its alpha multiplies.
  CanvasGroup& g = a.object().addComponent<CanvasGroup>();
  g.setBlocksRaycasts(false);
  g.setAlpha(0.5f);
  a.graphic()->setColor({1, 1, 1, 0.5f});
  EXPECT_EQ(topAt(p), "bChild");
  step();
  // a is the last sibling, so its item is at the back of the list: colour alpha 0.5 times group
  // alpha 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(ui().drawList().back().color.a, 0.25f);
  // A second canvas with a higher sorting order is above the first.
  RectTransform& c2 = uitest::canvas("B");
  c2.canvas()->setSortingOrder(1);
  RectTransform& top = uitest::box(c2, "top", {-300, 0}, {100, 100});
  track(top);
  EXPECT_EQ(topAt({240, 960}), "top");
  c2.canvas()->setSortingOrder(-1);
  EXPECT_EQ(drawOrder().front(), "top");
  // A nested canvas with override sorting sorts on its own, above both.
  RectTransform& nested = uitest::box(b, "nested", {}, {10, 10}, false);
  nested.object().addComponent<Canvas>();
  nested.canvas()->setOverrideSorting(true);
  nested.canvas()->setSortingOrder(5);
  RectTransform& over = uitest::box(nested, "over", {}, {10, 10});
  track(over);
  // Makes a hittable again. It lies above b's subtree as a sibling, so over can win at p only
  // through the nested canvas's sorting order.
  g.setBlocksRaycasts(true);
  EXPECT_EQ(topAt(p), "over");
  EXPECT_EQ(drawOrder().back(), "over");
  // A mask clips drawing and hits of its descendants.
  b.object().addComponent<Mask>();
  RectTransform& outside = uitest::box(b, "outside", {300, 0}, {100, 100});
  track(outside);
  // The box spans x 790 to 890, wholly outside b's 440 to 640, so the mask leaves nothing to hit
  // there.
  EXPECT_EQ(topAt({540 + 300, 960}), "-");
  step();
  const UiDrawItem& last = ui().drawList().back();
  EXPECT_TRUE(last.clipped);
  // The clip is b's own rect: centre (540, 960) less half of 200 on each axis gives the corner
  // (440, 860).
  EXPECT_EQ(last.clip, (Rect{440, 860, 200, 200}));
}

// Appends "name.event" to a shared log, so one vector shows both who received an event and in what
// order. log must be set before the first event arrives, as the handlers don't test it for null.
struct Recorder : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void onPointerDown(PointerEvent&) override { log->push_back(object().name() + ".down"); }
  void onPointerUp(PointerEvent&) override { log->push_back(object().name() + ".up"); }
  void onPointerClick(PointerEvent&) override { log->push_back(object().name() + ".click"); }
};

// Each row presses the button's centre, applies one gesture while the pointer is held, releases,
// and compares the click count. A step follows each phase so that press, gesture and release fall
// in separate frames.
TEST_F(UiEventTest, ClickTable) {
  enum class Gesture {
    Tap,
    DragOut,
    DragOutAndBack,
    DragInScroll,
    JitterInScroll,
    NonInteractableAtRelease,
    DisabledWhileHeld
  };
  struct Case {
    Gesture gesture;
    int clicks;
  };
  const Case cases[] = {{Gesture::Tap, 1},
                        {Gesture::DragOut, 0},
                        {Gesture::DragOutAndBack, 1},
                        {Gesture::DragInScroll, 0},
                        {Gesture::JitterInScroll, 1},
                        {Gesture::NonInteractableAtRelease, 0},
                        {Gesture::DisabledWhileHeld, 0}};
  for (const Case& k : cases) {
    RectTransform& c = uitest::canvas();
    RectTransform& view = uitest::box(c, "view", {}, {600, 600});
    ScrollRect& scroll = view.object().addComponent<ScrollRect>();
    RectTransform& content = uitest::box(view, "content", {}, {600, 1200}, false);
    scroll.setContent(&content);
    // For the scroll gestures the button sits inside the content, making the ScrollRect an
    // ancestor that can compete for the press. The content is 1200 high in a 600 view, so there is
    // room to scroll.
    const bool inScroll = k.gesture == Gesture::DragInScroll || k.gesture == Gesture::JitterInScroll;
    RectTransform& host = inScroll ? content : c;
    RectTransform& br = uitest::box(host, "button", {}, {200, 100});
    if (inScroll) br.setAnchoredPosition({0, 0});
    Button& b = br.object().addComponent<Button>();
    int clicks = 0;
    b.onClick().add([&] { ++clicks; });
    Vector2 centre = screenRectOf(br.object())->center();
    input().pointerDown(centre);
    step();
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.currentState(), SelectionState::Pressed);
    switch (k.gesture) {
      case Gesture::Tap: break;
      // The button's half width is 100, so 400 to the right is well outside it.
      case Gesture::DragOut: input().pointerMove(centre + Vector2{400, 0}); break;
      case Gesture::DragOutAndBack:
        input().pointerMove(centre + Vector2{400, 0});
        // Lets a frame run with the pointer outside the button before it returns; without it that
        // frame would never happen.
        step();
        input().pointerMove(centre);
        break;
      // 40 is less than the button's half height of 50, so the pointer is still over it. The click
      // is lost because the scroll view takes the press, not because the pointer left.
      case Gesture::DragInScroll: input().pointerMove(centre + Vector2{0, 40}); break;
      // Under the drag threshold a finger's wobble is still a tap, even over a scroll view.
      case Gesture::JitterInScroll: input().pointerMove(centre + Vector2{0, 6}); break;
      case Gesture::NonInteractableAtRelease: b.setInteractable(false); break;
      case Gesture::DisabledWhileHeld: {
        // Disables the button through an ancestor's group instead of its own flag, while the press
        // is still held.
        CanvasGroup& g = c.object().addComponent<CanvasGroup>();
        g.setInteractable(false);
        break;
      }
    }
    step();
    if (k.gesture == Gesture::DisabledWhileHeld || k.gesture == Gesture::NonInteractableAtRelease) {
      EXPECT_EQ(b.currentState(), SelectionState::Disabled);
    }
    if (k.gesture == Gesture::DragInScroll) {
      EXPECT_FALSE(b.isPressed()) << "the drag took the press";
      EXPECT_TRUE(scroll.isDragging());
    }
    if (k.gesture == Gesture::JitterInScroll) {
      EXPECT_TRUE(b.isPressed());
      EXPECT_FALSE(scroll.isDragging());
      EXPECT_EQ(content.anchoredPosition(), (Vector2{0, 0}));
    }
    input().pointerUp();
    step();
    EXPECT_EQ(clicks, k.clicks) << static_cast<int>(k.gesture);
    // Clears the tree before the next row, whose button is built at the same place and must not
    // compete with this one.
    destroyImmediate(c.object());
  }
}

TEST_F(UiEventTest, ClickReachesTheTopmostButtonAndNotOneUnderABlockingGroup) {
  std::vector<std::string> log;
  RectTransform& c = uitest::canvas();
  RectTransform& under = uitest::box(c, "under", {}, {300, 300});
  under.object().addComponent<Recorder>().log = &log;
  // Same rect as under but a later sibling, so it takes the touch, and the log shows that nothing
  // falls through to under.
  RectTransform& over = uitest::box(c, "over", {}, {300, 300});
  over.object().addComponent<Recorder>().log = &log;
  input().tap(Vector2{540, 960});
  stepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over.down", "over.up", "over.click"}));
  // A panel with a blocking group and a plain image above the buttons swallows the touch.
  log.clear();
  RectTransform& blocker = uitest::box(c, "blocker", {}, {1080, 1920});
  blocker.object().addComponent<CanvasGroup>();
  input().tap(Vector2{540, 960});
  stepFrames(2);
  EXPECT_TRUE(log.empty());
  // Handlers are found from the hit upward.
  RectTransform& label = uitest::box(over, "label", {}, {50, 50});
  blocker.object().setActive(false);
  input().tap(Vector2{540, 960});
  stepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"over.down", "over.up", "over.click"}));
  (void)label;
}

TEST_F(UiEventTest, GroupsTakeOutTheirSubtreeUnlessANestedGroupIgnoresThem) {
  RectTransform& c = uitest::canvas();
  uitest::box(c, "under", {}, {400, 400});
  RectTransform& panel = uitest::box(c, "panel", {}, {400, 400});
  RectTransform& inner = uitest::box(panel, "inner", {}, {100, 100});
  Button& b = inner.object().addComponent<Button>();
  int clicks = 0;
  b.onClick().add([&] { ++clicks; });
  CanvasGroup& outer = panel.object().addComponent<CanvasGroup>();
  outer.setBlocksRaycasts(false);
  outer.setInteractable(false);
  outer.setAlpha(0.5f);
  const Vector2 p{540, 960};
  EXPECT_EQ(topAt(p), "under");  // panel and inner are out: the touch reaches what lies beneath
  EXPECT_FALSE(b.isInteractable());
  CanvasGroup& own = inner.object().addComponent<CanvasGroup>();
  own.setIgnoreParentGroups(true);
  EXPECT_EQ(topAt(p), "inner");
  EXPECT_TRUE(b.isInteractable());
  input().tap(p);
  stepFrames(2);
  EXPECT_EQ(clicks, 1);
  std::vector<UiWalkEntry> entries;
  ui().walk(entries);
  // One entry each for under, panel and inner, in tree order, which fixes the indices used below.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FLOAT_EQ(entries[1].color.a, 0.5f);  // panel
  EXPECT_FLOAT_EQ(entries[2].color.a, 1.f);   // inner ignores the panel's alpha too
  // Off again, the nested group multiplies in and the panel's group takes the button out.
  own.setIgnoreParentGroups(false);
  own.setAlpha(0.5f);
  ui().walk(entries);
  // 0.5 from the panel times 0.5 of its own. The same vector is passed again, so this also relies
  // on walk() replacing old entries: a stale one would still hold 1.
  EXPECT_FLOAT_EQ(entries[2].color.a, 0.25f);
  EXPECT_EQ(topAt(p), "under");
  EXPECT_FALSE(b.isInteractable());
}

TEST_F(UiEventTest, ToggleAndSliderNotifyOnlyOnChange) {
  RectTransform& c = uitest::canvas();
  ToggleGroup& group = c.object().addComponent<ToggleGroup>();
  RectTransform& t1r = uitest::box(c, "t1", {-200, 0}, {100, 100});
  RectTransform& t2r = uitest::box(c, "t2", {200, 0}, {100, 100});
  Toggle& t1 = t1r.object().addComponent<Toggle>();
  Toggle& t2 = t2r.object().addComponent<Toggle>();
  std::vector<std::string> events;
  t1.onValueChanged().add([&](bool v) { events.push_back(std::string("t1=") + (v ? "on" : "off")); });
  t2.onValueChanged().add([&](bool v) { events.push_back(std::string("t2=") + (v ? "on" : "off")); });
  // Turned on before it joins the group, giving the first event. Tapping t2 later makes the group
  // switch t1 off before t2 reports on.
  t1.setIsOn(true);
  t1.setGroup(&group);
  t2.setGroup(&group);
  t1.setIsOn(true);  // no change
  input().tap(t2r.object());
  stepFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"t1=on", "t1=off", "t2=on"}));
  input().tap(t2r.object());  // the last one on stays on
  stepFrames(2);
  EXPECT_TRUE(t2.isOn());
  t2.setIsOnWithoutNotify(false);
  // Still three: neither the second tap on t2 nor the silent set raised an event.
  EXPECT_EQ(events.size(), 3u);

  RectTransform& sr = uitest::box(c, "slider", {0, -400}, {1000, 50});
  Slider& s = sr.object().addComponent<Slider>();
  RectTransform& fill = uitest::box(sr, "fill", {}, {0, 0});
  s.setFillRect(&fill);
  s.setRange(0, 10);
  // Rounding comes before the comparison with the current value, which is why 3.4 and then 3.2
  // give one notice.
  s.setWholeNumbers(true);
  std::vector<float> values;
  s.onValueChanged().add([&](float v) { values.push_back(v); });
  s.setValue(3.4f);   // 3
  s.setValue(3.2f);   // still 3: no notice
  s.setValue(42);     // clamped to 10
  s.setValueWithoutNotify(5);
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
  // The fill follows the value even when it was set silently: 5 on a range of 0 to 10 puts the
  // anchor at 0.5.
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);
  // A press at 80% of the slider's width sets 8; a drag to 20% sets 2.
  Rect r = *screenRectOf(sr.object());
  input().drag({r.x + r.width * 0.8f, r.center().y}, {r.x + r.width * 0.2f, r.center().y}, 0.1f);
  stepFrames(10);
  ASSERT_GE(values.size(), 3u);
  // Index 2 is the press, after the 3 and 10 logged above. The drag may report values in between,
  // so beyond this only the last one is checked.
  EXPECT_EQ(values[2], 8);
  EXPECT_EQ(values.back(), 2);
}

TEST_F(UiEventTest, ColourTintFadesOnUnscaledTime) {
  RectTransform& c = uitest::canvas();
  RectTransform& br = uitest::box(c, "b", {}, {100, 100});
  Button& b = br.object().addComponent<Button>();
  ColorBlock colors;
  colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  colors.fadeDuration = 0.1f;
  b.setColors(colors);
  // With scaled time stopped, a fade that used it would never move from its starting colour.
  Time::setTimeScale(0);
  input().pointerDown({540, 960});
  stepFrames(3, 0.05f);  // press seen in frame 1, fades during frames 1 and 2
  EXPECT_NEAR(br.graphic()->rendererColor().r, 0.5f, 1e-5);
  input().pointerUp();
  step(0.05f);
  // One 0.05 frame of a 0.1 fade covers half the way from 0.5 to 0.96, which is 0.73.
  EXPECT_NEAR(br.graphic()->rendererColor().r, 0.73f, 1e-5);  // half way to the selected tint 0.96
  EXPECT_EQ(b.currentState(), SelectionState::Selected);
}

TEST_F(UiEventTest, HoverHighlightsAndLeaves) {
  RectTransform& c = uitest::canvas();
  RectTransform& br = uitest::box(c, "b", {}, {100, 100});
  Button& b = br.object().addComponent<Button>();
  input().hover({540, 960});
  step();
  EXPECT_EQ(b.currentState(), SelectionState::Highlighted);
  // The button spans x 490 to 590, so this point is clear of it.
  input().hover({10, 10});
  step();
  EXPECT_EQ(b.currentState(), SelectionState::Normal);
  b.setInteractable(false);
  // Checked without a step: the state must change within setInteractable() itself.
  EXPECT_EQ(b.currentState(), SelectionState::Disabled);
}

}  // namespace
}  // namespace engine
