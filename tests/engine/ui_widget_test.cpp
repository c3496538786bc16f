/*
 * Drives the interactive widgets through injected input and stepped frames, then checks the state,
 * callbacks and draw list that result. Input is queued first and takes effect in a later step, so
 * what is queued before the same step arrives together. Injected pointer positions count from the
 * bottom left of a 1080 x 1920 screen, while Gui rectangles count from the top left, hence the
 * 1920 - y conversions. The probe components near the tests record what their onGui pass sees, and
 * the tests read it back after stepping.
 */
#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

class UiWidgetTest : public testing::Fixture {};

// The limit counts UTF-16 units, so the emoji costs 2 of the 4. After the a and the emoji (3
// units) one more unit fits: the less-than sign is taken, and the b and the second emoji are
// dropped without undoing it.
TEST_F(UiWidgetTest, InputFieldLimitCountsUtf16Units) {
  RectTransform& c = uitest::canvas();
  RectTransform& r = uitest::box(c, "field", {}, {600, 100});
  InputField& f = r.object().addComponent<InputField>();
  Text& shown = uitest::box(r, "text", {}, {600, 100}, false).object().addComponent<Text>();
  f.setTextComponent(&shown);
  f.setCharacterLimit(4);
  std::vector<std::string> changes, ends;
  f.onValueChanged().add([&](const std::string& s) { changes.push_back(s); });
  f.onEndEdit().add([&](const std::string& s) { ends.push_back(s); });
  // Text that arrives while the field has no focus is dropped, not kept for later: the x appears
  // in none of the changes listed at the end.
  input().text("x");
  step();
  EXPECT_TRUE(changes.empty()) << "not focused yet";
  input().tap(r.object());
  stepFrames(2);
  ASSERT_TRUE(f.isFocused());
  input().text("a\xF0\x9F\x98\x80");  // a + one emoji = 3 units
  step();
  input().text("<b\xF0\x9F\x98\x80");  // '<' fits (4), the rest does not
  step();
  EXPECT_EQ(f.text(), "a\xF0\x9F\x98\x80<");
  // The typed less-than sign must show as itself in the text component and not be read as the
  // start of a tag.
  EXPECT_EQ(shown.displayedText(), "a\xF0\x9F\x98\x80<");
  input().key(KeyCode::Backspace);
  step();
  // The second Backspace removes the emoji as a whole, both of its units, and leaves just the a.
  input().key(KeyCode::Backspace);
  stepFrames(2);
  EXPECT_EQ(f.text(), "a");
  input().key(KeyCode::Return);
  stepFrames(2);
  EXPECT_FALSE(f.isFocused());
  // One entry per accepted change: the two inputs, then the two Backspaces. Return adds no change;
  // it only ends the edit.
  EXPECT_EQ(changes, (std::vector<std::string>{"a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80<", "a\xF0\x9F\x98\x80", "a"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
  // A press elsewhere ends the edit too.
  input().tap(r.object());
  stepFrames(2);
  input().tap(Vector2{10, 10});
  stepFrames(2);
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(ends.size(), 2u);
}

// Both inputs are queued before one step, so the field gets its text and loses its focus in close
// succession. If focus were dropped first, the end-edit callback would report an empty string and
// Bob would be lost.
TEST_F(UiWidgetTest, TextTypedInTheFrameOfAPressElsewhereStillReachesTheField) {
  RectTransform& c = uitest::canvas();
  RectTransform& r = uitest::box(c, "field", {0, 300}, {600, 100});
  InputField& f = r.object().addComponent<InputField>();
  std::vector<std::string> ends;
  f.onEndEdit().add([&](const std::string& s) { ends.push_back(s); });
  input().tap(r.object());
  stepFrames(2);
  ASSERT_TRUE(f.isFocused());
  // Typing, then at once a press on the OK button: the field takes the text before the edit ends.
  RectTransform& ok = uitest::box(c, "ok", {0, -300}, {200, 100});
  std::string seen;
  // Reading the field inside the click handler checks the order seen by a button's code: the text
  // must already be there when the click is delivered.
  ok.object().addComponent<Button>().onClick().add([&] { seen = f.text(); });
  input().text("Bob");
  input().tap(ok.object());
  stepFrames(2);
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(f.text(), "Bob");
  EXPECT_EQ(ends, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(seen, "Bob");
}

TEST_F(UiWidgetTest, JoystickTable) {
  struct Case {
    Joystick::Mode mode;
    Joystick::AxisOptions axis;
    float deadZone;
    Vector2 press, moveTo;  // offsets from the screen centre
    Vector2 direction;
  };
  using J = Joystick;
  // The background is 200 wide, so its radius is 100 px and a 50 px move gives 0.5. A 20 px move
  // gives 0.2, which lies under the dead zone of 0.3 and reads as zero. The move (60, 80) has
  // length 100, so it is not clamped, and the horizontal option then drops the 0.8. In the
  // floating case the stick is centred on the press, so only the 50 px from there count.
  const Case cases[] = {
      {J::Mode::Fixed, J::AxisOptions::Both, 0, {0, 0}, {50, 0}, {0.5f, 0}},
      {J::Mode::Fixed, J::AxisOptions::Both, 0, {0, 0}, {0, -300}, {0, -1}},           // clamped
      {J::Mode::Fixed, J::AxisOptions::Both, 0.3f, {0, 0}, {20, 0}, {0, 0}},            // dead zone
      {J::Mode::Fixed, J::AxisOptions::Horizontal, 0, {0, 0}, {60, 80}, {0.6f, 0}},     // one axis
      {J::Mode::Floating, J::AxisOptions::Both, 0, {-300, -300}, {-300, -250}, {0, 0.5f}},
      {J::Mode::Dynamic, J::AxisOptions::Both, 0, {0, 0}, {300, 0}, {1, 0}},
  };
  for (const Case& k : cases) {
    RectTransform& c = uitest::canvas();
    RectTransform& area = uitest::box(c, "area", {}, {1000, 1000});
    RectTransform& bg = uitest::box(area, "bg", {}, {200, 200});
    RectTransform& handle = uitest::box(bg, "handle", {}, {80, 80});
    Joystick& j = area.object().addComponent<Joystick>();
    j.setMode(k.mode);
    j.setAxisOptions(k.axis);
    j.setDeadZone(k.deadZone);
    j.setParts(bg, handle);
    // The centre of the 1080 x 1920 screen, where the area also lies.
    Vector2 centre{540, 960};
    input().pointerDown(centre + k.press);
    step();
    EXPECT_TRUE(j.isPressed());
    input().pointerMove(centre + k.moveTo);
    step();
    EXPECT_NEAR(j.horizontal(), k.direction.x, 1e-4) << static_cast<int>(k.mode);
    EXPECT_NEAR(j.vertical(), k.direction.y, 1e-4) << static_cast<int>(k.mode);
    input().pointerUp();
    step();
    EXPECT_FALSE(j.isPressed());
    EXPECT_EQ(j.direction(), Vector2{});
    EXPECT_EQ(handle.anchoredPosition(), Vector2{});
    // Simulated input is readable at once, without a step and without a press.
    j.setSimulatedInput(Vector2{0.25f, 0});
    EXPECT_EQ(j.horizontal(), 0.25f);
    // Each case builds its own canvas. It is removed at once, as an area left behind would still
    // cover the point where the next case presses.
    destroyImmediate(c.object());
  }
}

// With a radius of 100, a finger at 300 px pulls the background 200 px along and leaves the handle
// 100 px from its centre, on the rim. At 250 px the finger is 50 px from that new centre, so the
// stick reads 0.5 and the background stays where it is. Measured from the press point, it would
// still read 1.
TEST_F(UiWidgetTest, DynamicJoystickFollowsTheFingerPastItsRadius) {
  RectTransform& c = uitest::canvas();
  RectTransform& area = uitest::box(c, "area", {}, {1000, 1000});
  RectTransform& bg = uitest::box(area, "bg", {}, {200, 200});
  RectTransform& handle = uitest::box(bg, "handle", {}, {80, 80});
  Joystick& j = area.object().addComponent<Joystick>();
  j.setMode(Joystick::Mode::Dynamic);
  j.setParts(bg, handle);
  const Vector2 centre{540, 960};
  input().pointerDown(centre);
  step();
  EXPECT_TRUE(bg.object().activeSelf());  // shown at the press point
  // Out to 300 px: the background is dragged along until the finger sits on its rim.
  input().pointerMove(centre + Vector2{300, 0});
  step();
  EXPECT_NEAR(j.horizontal(), 1, 1e-4);
  EXPECT_NEAR(bg.localPosition().x, 200, 1e-3);
  EXPECT_NEAR(handle.anchoredPosition().x, 100, 1e-3);
  // Back to 250 px: measured from where the background now is.
  input().pointerMove(centre + Vector2{250, 0});
  step();
  EXPECT_NEAR(j.horizontal(), 0.5f, 1e-4);
  EXPECT_NEAR(bg.localPosition().x, 200, 1e-3);
  input().pointerUp();
  step();
  EXPECT_EQ(j.direction(), Vector2{});
  // In this mode the background is visible only while pressed, so the release hides it again.
  EXPECT_FALSE(bg.object().activeSelf());
}

TEST_F(UiWidgetTest, AnimatorCompletesAndPlaysNext) {
  auto ctrl = std::make_shared<AnimatorController>();
  // Open lasts 0.5 s, does not loop and leads on to Idle, which loops and names no next state.
  ctrl->states = {{"Open", 0.5f, false, "Idle"}, {"Idle", 1, true, ""}};
  ctrl->defaultState = "Open";
  Ref<SceneObject> o = SceneObject::create("anim");
  Animator& a = o->addComponent<Animator>();
  EXPECT_FALSE(a.hasController());
  a.setController(ctrl);
  std::vector<std::pair<std::int64_t, std::string>> done;
  a.onStateComplete().add([&](const std::string& s) { done.emplace_back(Time::frameCount(), s); });
  a.setSpeed(2);
  // At speed 2 the 0.5 s of Open take 0.25 s of frame time, which is 15 frames of 1/60 s.
  stepFrames(15, 1.f / 60);  // 0.25 s of state time each 7.5 frames: Open ends in frame 15
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], (std::pair<std::int64_t, std::string>{15, "Open"}));
  EXPECT_EQ(a.currentState(), "Idle");
  stepFrames(200);
  // A looping state reports no completion, so the list stays at the one entry for Open.
  EXPECT_EQ(done.size(), 1u);
  // Asking for an unknown state returns false and logs an error.
  EXPECT_FALSE(a.play("Missing"));
  EXPECT_EQ(log().expect(LogLevel::Error, "no state 'Missing'"), 1);
}

// Draws a label, a button and a scroll view in its onGui pass and keeps what the calls return. The
// button answers true in the pass that takes the click, so the counter and the frame number are
// written there.
struct GuiProbe : Behaviour, IGuiDrawer {
  int clicks = 0;
  std::int64_t clickFrame = 0;
  Vector2 scroll;
  void onGui(Gui& g) override {
    g.label({10, 10, 300, 40}, "hello");
    if (g.button({100, 100, 200, 100}, "Press")) {
      ++clicks;
      clickFrame = Time::frameCount();
    }
    // The offset passed in is the constant 900, but 1000 of content in a view of 500 leaves only
    // 500 to scroll, so the returned value is 500.
    scroll = g.beginScrollView({0, 400, 500, 500}, {0, 900}, {0, 0, 500, 1000});
    g.endScrollView();
  }
};

TEST_F(UiWidgetTest, GuiButtonHitsInTheFrameOfTheRelease) {
  Ref<SceneObject> o = SceneObject::create("gui");
  GuiProbe& p = o->addComponent<GuiProbe>();
  // From the top-left: (150, 150) is inside; the pointer works bottom-left.
  input().tap(Vector2{150, 1920 - 150});
  stepFrames(3);
  EXPECT_EQ(p.clicks, 1);
  // The count starts with the first step, and the button answers in the second frame, when the tap
  // is released, not when it is pressed.
  EXPECT_EQ(p.clickFrame, 2);
  EXPECT_EQ(p.scroll, (Vector2{0, 500}));
  input().pointerDown({150, 1920 - 150});
  step();
  // The button spans x from 100 to 300, so a release at 600 is outside it and a press that began
  // inside must not count as a click.
  input().pointerMove({600, 1920 - 150});
  input().pointerUp();
  stepFrames(2);
  EXPECT_EQ(p.clicks, 1) << "released outside";
  ASSERT_FALSE(UiModule::find()->drawList().empty());
  // The label is the first call in onGui, so it heads the draw list.
  EXPECT_EQ(UiModule::find()->drawList().front().text, "hello");
}

// Feeds the returned scroll offset back in on the next pass, as a real caller would. A clamped
// value therefore replaces the one the test set.
struct ScrollProbe : Behaviour, IGuiDrawer {
  Rect view, content, item;
  Vector2 scroll;
  void onGui(Gui& g) override {
    scroll = g.beginScrollView(view, scroll, content);
    g.label(item, "item");
    g.endScrollView();
  }
};

// The Gui's items, top-left origin, without the text-less scroll bar thumbs.
std::vector<Rect> guiRects(bool thumbs) {
  // Draw items have y pointing up, so the distance from the top is 1920 minus the upper edge: an
  // item at y 1131 with height 147 reaches 1278 and comes out at 642. Items without text count as
  // thumbs, so a label under test needs some text.
  std::vector<Rect> out;
  for (const UiDrawItem& d : UiModule::find()->drawList())
    if (d.kind == UiDrawItem::Kind::Gui && d.text.empty() == thumbs) out.push_back({d.rect.x, 1920 - d.rect.yMax(), d.rect.width, d.rect.height});
  return out;
}

TEST_F(UiWidgetTest, ScrollViewsShowTheContentOriginAtTheTopLeftAndBarsOnlyWhereTheContentIsLarger) {
  ScrollProbe& p = SceneObject::create("gui")->addComponent<ScrollProbe>();
  const float bar = Gui::scrollBarSize;
  struct Case {
    Rect view, content, item;
    Vector2 scroll;
    Rect want;
    std::vector<Rect> thumbs;
  };
  // An item lands at view origin + item - content origin - scroll; in the second case 485 + 642 -
  // 485 - 100 = 542. The scroll is held between 0 and content size minus view size, so 5000
  // becomes 2150 - 1075 = 1075. A thumb is view * view / content long and moves over the rest of
  // the view in proportion to the scroll: 100 of 565 moves it that share of 1435 - 1029.6125.
  const Case cases[] = {
      // content origin inside the view's coordinates: its top-left shows at the view's top-left
      {{0, 485, 1080, 1435}, {0, 485, 1080, 1000}, {0, 642, 540, 147}, {}, {0, 642, 540, 147}, {}},
      // scrolled down 100 of 565: the item moves up, a vertical thumb of 1435 * 1435 / 2000
      {{0, 485, 1080, 1435}, {0, 485, 1080, 2000}, {0, 642, 540, 147}, {0, 100}, {0, 542, 540, 147},
       {{1080 - bar, 485 + (1435 - 1029.6125f) * 100 / 565, bar, 1029.6125f}}},
      // wider content: a horizontal thumb only; the scroll past the end is clamped
      {{5, 0, 1075, 480}, {5, 0, 2150, 480}, {5, 0, 100, 40}, {5000, 0}, {5 - 1075, 0, 100, 40},
       {{5 + 1075 - 537.5f, 480 - bar, 537.5f, bar}}},
      // narrower, taller content: the x scroll clamps to 0, a vertical thumb only
      {{5, 0, 1075, 480}, {5, 0, 1070, 2000}, {5, 0, 1065, 480}, {30, 0}, {5, 0, 1065, 480},
       {{1080 - bar, 0, bar, 480 * 480 / 2000.f}}},
  };
  for (const Case& c : cases) {
    // The scroll is set anew for each case, because the pass before has overwritten it with its
    // clamped result.
    p.view = c.view, p.content = c.content, p.item = c.item, p.scroll = c.scroll;
    step();
    std::vector<Rect> items = guiRects(false), thumbs = guiRects(true);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].x, c.want.x, 0.01f);
    EXPECT_NEAR(items[0].y, c.want.y, 0.01f);
    // A fatal check, since the loop below indexes the expected thumbs by the size of the actual
    // list.
    ASSERT_EQ(thumbs.size(), c.thumbs.size());
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
      EXPECT_NEAR(thumbs[i].x, c.thumbs[i].x, 0.01f);
      EXPECT_NEAR(thumbs[i].y, c.thumbs[i].y, 0.01f);
      EXPECT_NEAR(thumbs[i].width, c.thumbs[i].width, 0.01f);
      EXPECT_NEAR(thumbs[i].height, c.thumbs[i].height, 0.01f);
    }
  }
}

// The mouse pointer shows up as touch 0. Its delta is the change since the frame before, (130 -
// 100, 260 - 200) = (30, 60), and falls back to zero with the phase Stationary in a frame without
// a move.
TEST_F(UiWidgetTest, TheFirstTouchMovesWithItsDeltaAndTheMouseIsFingerZero) {
  input().pointerDown({100, 200});
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  input().pointerMove({130, 260});
  step();
  Touch t = Input::getTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, (Vector2{130, 260}));  // y up from the bottom edge
  EXPECT_EQ(t.deltaPosition, (Vector2{30, 60}));
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{}));
  input().pointerUp();
  stepFrames(2);
  EXPECT_EQ(Input::touchCount(), 0);
}

// Points at the vector of the running test. NamedDrawer writes through it without a check, so it
// must be set before a frame runs with such a drawer, and no frame may run after it is reset.
std::vector<std::string>* guiCalls = nullptr;
struct NamedDrawer : Behaviour, IGuiDrawer {
  void onGui(Gui&) override { guiCalls->push_back(object().name()); }
};

TEST_F(UiWidgetTest, GuiDrawersAreListedByTheEngineInEnableOrder) {
  std::vector<std::string> calls;
  guiCalls = &calls;
  NamedDrawer& a = SceneObject::create("a")->addComponent<NamedDrawer>();
  SceneObject::create("b")->addComponent<NamedDrawer>();
  Ref<SceneObject> c = SceneObject::create("c");
  c->addComponent<NamedDrawer>();
  Ref<SceneObject> d = SceneObject::create("d");
  d->addComponent<NamedDrawer>();
  struct Case {
    std::function<void()> change;
    std::vector<std::string> want;
  };
  // The rows build on each other: each change applies to the scene the rows before it left, so
  // they cannot be reordered or removed alone. Enabling a drawer again puts it behind the others,
  // which is why a moves from the front to the back.
  const Case cases[] = {
      {[] {}, {"a", "b", "c", "d"}},
      {[&] { a.setEnabled(false); }, {"b", "c", "d"}},            // disabled: left out
      {[&] { a.setEnabled(true); }, {"b", "c", "d", "a"}},        // re-enabled: to the back
      {[&] { destroy(*c); }, {"b", "d", "a"}},                    // pending: no more calls
      {[&] { destroyImmediate(*d); }, {"b", "a"}},                // torn down without any unregistering
      {[&] { a.object().setActive(false); }, {"b"}},
  };
  for (const Case& k : cases) {
    k.change();
    // Cleared after the change and before the step, so the list holds the calls of that one frame.
    calls.clear();
    step();
    EXPECT_EQ(calls, k.want);
  }
  guiCalls = nullptr;
}

TEST_F(UiWidgetTest, PopupFromTheBuildHelpers) {
  RectTransform& root = ui::canvas("Popup", 10);
  RectTransform& panel = ui::panel(root, "Panel", {0, 0, 0, 0.8f}, {900, 1200});
  auto& list = ui::verticalList(panel, "List", 20, {0, 0, 40, 40});
  ui::text(list.transform(), "Title", "Settings", 64, TextAnchor::MiddleCenter, {800, 100});
  Button& close = ui::button(list.transform(), "Close", "Close", {600, 140});
  int closes = 0;
  close.onClick().add([&] { ++closes; });
  // The frame lets the list place its children before the rectangle is read.
  step();
  auto r = screenRectTopLeft(close.object());
  ASSERT_TRUE(r);
  // The panel is centred, so its top is (1920 - 1200) / 2 = 360. Below that come 40 of padding,
  // the title's 100 and 20 of spacing, which puts the button at 520. Its left edge is (1080 - 600)
  // / 2 = 240.
  EXPECT_EQ(*r, (Rect{240, 360 + 40 + 100 + 20, 600, 140}));
  input().tap(close.object());
  stepFrames(2);
  EXPECT_EQ(closes, 1);
  // The button's caption sits on a child object named Label, not on the button itself.
  EXPECT_EQ(close.object().transform().find("Label")->object().getComponent<Text>()->text(), "Close");
}

}  // namespace
}  // namespace engine
