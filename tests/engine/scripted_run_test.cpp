/*
 * Runs the engine one frame at a time against script text, window state changes and dump requests,
 * and compares the outcome as whole lists or strings. A test builds a small scene, run() parses
 * the script and installs a ScriptedRun, and step() then plays frame 1, 2 and so on. Callbacks
 * append "frame:event" strings to the fixture's heard list, so one comparison checks the events,
 * their frames and their order. Script positions count from the top-left with y down, while the
 * engine reports y up on a 1080x1920 screen.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "engine/backend/InputScript.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/ScriptedRun.h"
#include "engine/backend/TreeDump.h"
#include "engine/backend/WindowState.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldText.h"

namespace {
using namespace engine;

// The smaller of the two axis ratios is the scale and the rest is split into two equal bars:
// 1000x960 gives min(0.93, 0.5) = 0.5, a 540 wide picture and (1000 - 540) / 2 = 230 on the left.
TEST(Letterbox, ThreeWindowShapes) {
  struct Case {
    int w, h;
    float x, y, width, height, scale;
  };
  const Case cases[] = {
      {540, 960, 0, 0, 540, 960, 0.5f},      // the screen's own shape
      {1000, 960, 230, 0, 540, 960, 0.5f},   // wider: bars left and right
      {540, 1200, 0, 120, 540, 960, 0.5f},   // taller: bars above and below
  };
  for (const Case& c : cases) {
    Letterbox b = Letterbox::fit(c.w, c.h, 1080, 1920);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(b.width, c.width);
    EXPECT_FLOAT_EQ(b.height, c.height);
    EXPECT_FLOAT_EQ(b.scale, c.scale);
    // The window's top-left of the screen is the screen's top-left: x 0, y 1920 (y up).
    EXPECT_EQ(b.toScreen(c.x, c.y), (Vector2{0, 1920}));
    EXPECT_EQ(b.toScreen(c.x + 270, c.y + 480), (Vector2{540, 960}));
    EXPECT_EQ(b.toScreen(c.x + 540, c.y + 960), (Vector2{1080, 0}));
    // Offsets inside the picture are divided by the scale and y is flipped: 54 / 0.5 = 108 and
    // 1920 - 900 / 0.5 = 120.
    EXPECT_EQ(b.toScreen(c.x + 54, c.y + 900), (Vector2{108, 120}));
    EXPECT_TRUE(b.contains(c.x + 1, c.y + 1));
  }
  // A press on a bar lands on the nearest screen edge.
  Letterbox wide = Letterbox::fit(1000, 960, 1080, 1920);
  EXPECT_FALSE(wide.contains(10, 480));
  EXPECT_EQ(wide.toScreen(10, 480), (Vector2{0, 960}));
  // A window of no size has no usable scale to divide by, yet the answer must still be a plain
  // point.
  EXPECT_EQ(Letterbox::fit(0, 0, 1080, 1920).toScreen(5, 5), (Vector2{0, 0}));
}

// The heard pointer must be set before the first step, because focus arrives in frame 1 and say()
// dereferences it unchecked.
struct ScriptListener : Behaviour {
  std::vector<std::string>* heard = nullptr;
  void update() override {
    if (Input::getKeyDown(KeyCode::Escape)) say("escape");
  }
  void onApplicationPause(bool p) override { say(p ? "pause" : "resume"); }
  void onApplicationFocus(bool f) override { say(f ? "focus" : "blur"); }
  void say(const std::string& what) {
    heard->push_back(std::to_string(Engine::current().frameCount()) + ":" + what);
  }
};

class ScriptedRunTest : public engine::testing::Fixture {
 protected:
  std::vector<std::string> heard;

  // The 400x200 button sits in the middle of the canvas, covering x 340 to 740 and y 860 to 1060,
  // which is why a tap at 540 960 hits it.
  Button& buildButton() {
    RectTransform& root = ui::canvas("Canvas");
    Button& b = ui::button(root, "Button", "Go", {400, 200});
    b.onClick().add([this] { heard.push_back(std::to_string(engine().frameCount()) + ":click"); });
    return b;
  }
  // A failed ASSERT returns from this helper alone, so after a parse error the test body goes on
  // with no script installed.
  void run(const std::string& text, RunOptions options = {}) {
    std::string error;
    auto script = InputScript::parse(text, error);
    ASSERT_TRUE(script) << error;
    engine().install(std::make_unique<ScriptedRun>(engine(), options, std::move(*script)),
                     {Phase::Time, Phase::EndOfFrame});
  }
};

TEST_F(ScriptedRunTest, CommandsApplyBeforePhaseTwoOfTheirFrame) {
  buildButton();
  auto& l = SceneObject::create("L")->addComponent<ScriptListener>();
  l.heard = &heard;
  // The lines are not in frame order on purpose. A tap or click goes down in its own frame and is
  // heard as a click one frame later, so frames 2 and 5 give clicks in 3 and 6.
  run("frame 2 tap 540 960\n"          // the button's centre, from the top-left
      "frame 5 click Canvas/Button\n"
      "at 0.1 key escape\n"             // frame 6 at 1/60 s a frame
      "frame 8 pause\n"
      "frame 9 resume\n"
      "frame 3 tap 540 100\n"           // above the button: nothing
      "frame 11 quit\n");
  int frames = 0;
  // The bound of 30 ends the loop even if the quit line is never obeyed.
  while (!engine().quitRequested() && frames < 30) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(heard, (std::vector<std::string>{"1:focus", "3:click", "6:click", "6:escape", "8:blur", "8:pause",
                                             "9:resume", "9:focus"}));
}

TEST_F(ScriptedRunTest, TimedLinesFollowTheTimedWaitTolerance) {
  run("at 1 quit\n");
  int frames = 0;
  while (!engine().quitRequested() && frames < 100) {
    // A plain comparison with 1 would quit one frame later, at 51.
    step(0.02f);
    ++frames;
  }
  EXPECT_EQ(frames, 50) << "float steps of 0.02 s add up to just under 1 s at frame 50";
}

TEST_F(ScriptedRunTest, WindowChangesBecomeAppEventsInOrder) {
  auto& l = SceneObject::create("L")->addComponent<ScriptListener>();
  l.heard = &heard;
  // Frame 1 delivers the initial focus event, so it is played and cleared first and the expected
  // frames begin at 2.
  step();
  heard.clear();
  WindowState w;
  w.focusLost();     // the window loses focus, then is minimised: one blur
  w.minimised();
  w.focusGained();   // focus noise while minimised adds nothing
  step();
  w.restored();
  // The repeated call must not produce a second resume or focus.
  w.restored();
  step();
  w.focusLost();
  step();
  w.focusGained();
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"2:blur", "2:pause", "3:resume", "3:focus", "4:blur", "5:focus"}));
}

TEST_F(ScriptedRunTest, DragMovesEachFrameAndEndsAtTheTarget) {
  run("frame 1 drag 100 200 400 200 0.05\n");
  std::vector<float> xs, ys;
  // 0.05 s is three frames of 1/60 s, so the 300 pixels are covered in moves of 100. The sixth
  // step has no touch left, which the count of 5 also proves.
  for (int i = 0; i < 6; ++i) {
    step();
    if (Input::touchCount() > 0) {
      xs.push_back(Input::getTouch(0).position.x);
      ys.push_back(Input::getTouch(0).position.y);
    }
  }
  // Down at 100, three moves over 0.05 s, then the up (reported on the last point).
  ASSERT_EQ(xs.size(), 5u);
  EXPECT_FLOAT_EQ(xs[0], 100);
  EXPECT_NEAR(xs[1], 200, 1e-3);
  EXPECT_NEAR(xs[2], 300, 1e-3);
  EXPECT_FLOAT_EQ(xs[3], 400);
  EXPECT_FLOAT_EQ(xs[4], 400);
  EXPECT_EQ(ys, std::vector<float>(5, 1720));  // 1920 - 200: y up
}

TEST_F(ScriptedRunTest, ClickOnAMissingObjectLogsTheLine) {
  Button& b = buildButton();
  // An inactive object is treated like a missing one: both clicks are logged with their line
  // numbers.
  b.object().setActive(false);
  run("frame 1 click Canvas/Nope\nframe 2 click Canvas/Button\n");
  stepFrames(4);
  log().expect(LogLevel::Error, "input script line 1: click: no live object 'Canvas/Nope'");
  log().expect(LogLevel::Error, "input script line 2: click: no live object 'Canvas/Button'");
  EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptedRunTest, ClickOnAColliderTapsWhereTheMainCameraSeesIt) {
  Ref<SceneObject> cam = SceneObject::create("Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 0, -10});
  cam->addComponent<Camera>().setOrthographicSize(9.6f);  // 100 pixels a unit
  Ref<SceneObject> box = SceneObject::create("Box");
  box->transform().setPosition({2, 3, 0});
  box->addComponent<BoxCollider2D>().setSize({1, 1});
  run("frame 1 click Box\n");
  // One step leaves the touch in its Began phase. The box at (2, 3) is 200 and 300 pixels from the
  // centre (540, 960), hence (740, 1260).
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).position, (Vector2{740, 1260}));
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
}

TEST_F(ScriptedRunTest, TreeDumpIsExact) {
  Ref<SceneObject> a = SceneObject::create("World");
  Ref<SceneObject> hero = SceneObject::create("Hero");
  hero->transform().setParent(&a->transform());
  hero->addComponent<WorldText>().setText("<b>12</b> hp");
  // Inactive objects are left out of the dump, so this name must not appear below.
  SceneObject::create("Hidden")->setActive(false);
  a->addComponent<ScriptListener>().heard = &heard;
  RectTransform& root = ui::canvas("Canvas");
  ui::text(root, "Label", "say \"hi\"\nback\\slash", 40, TextAnchor::MiddleCenter, {600, 80});
  Button& off = ui::button(root, "Off", "No", {400, 200});
  off.setInteractable(false);
  // Anchored offsets are y up and the dump is y down from the top-left: 540 + 100.5 - 200 = 440.5
  // and 960 + 300 - 100 = 1160.
  off.object().getComponent<RectTransform>()->setAnchoredPosition({100.5f, -300});
  keepAcrossScenes(*SceneObject::create("Keeper"));
  step();
  EXPECT_EQ(dumpTree(),
            "[Test]\n"
            "  World {ScriptListener}\n"
            "    Hero {WorldText} \"12 hp\"\n"
            "  Canvas {Canvas} @0,0 1080x1920\n"
            "    Label {Text} \"say \\\"hi\\\"\\nback\\\\slash\" @240,920 600x80\n"
            "    Off {Image,Button} @440.5,1160 400x200 disabled\n"
            "      Label {Text} \"No\" @440.5,1160 400x200\n"
            "[DontDestroyOnLoad]\n"
            "  Keeper\n");

  // The dump reads the same whatever the process locale.
  const std::string before = dumpTree();
  std::string after;
  bool active;
  {
    engine::testing::CommaLocale comma;
    // Read while the locale object is alive; without a comma locale in force the comparison would
    // prove nothing, so the test is skipped.
    active = comma.active();
    after = dumpTree();
  }
  if (!active) GTEST_SKIP() << "no comma-decimal C locale could be installed or compiled";
  EXPECT_EQ(after, before);
}

TEST_F(ScriptedRunTest, DumpsAfterTheFramesAskedFor) {
  // The process id keeps test processes running side by side from writing to one file.
  auto path = std::filesystem::temp_directory_path() / ("dump_" + std::to_string(::getpid()) + ".txt");
  RunOptions o;
  o.dumpTreeAt = {2, 3};
  o.dumpTreeFile = path.string();
  run("frame 3 dump-tree " + path.string() + ".script\n", o);
  SceneObject::create("A");
  stepFrames(2);
  // B is created between frames 2 and 3, so it may appear in the later dump alone. The option
  // appends both dumps under frame headings, while the script command writes a bare tree.
  SceneObject::create("B");
  stepFrames(2);
  auto read = [](const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  };
  EXPECT_EQ(read(path), "== frame 2\n[Test]\n  A\n[DontDestroyOnLoad]\n== frame 3\n[Test]\n  A\n  B\n[DontDestroyOnLoad]\n");
  EXPECT_EQ(read(path.string() + ".script"), "[Test]\n  A\n  B\n[DontDestroyOnLoad]\n");
  std::filesystem::remove(path);
  std::filesystem::remove(path.string() + ".script");
}

TEST_F(ScriptedRunTest, HeadlessScreenshotsWarnOnce) {
  RunOptions o;
  o.screenshots = {{"a.png", 1}, {"b.png", std::nullopt}};
  run("frame 1 screenshot c.png\n", o);
  step();
  // Shutting down before the checks also covers b.png, the request that names no frame.
  engine().shutdown();
  log().expect(LogLevel::Warning, "screenshots need the window backend");
  EXPECT_FALSE(std::filesystem::exists("a.png") || std::filesystem::exists("b.png") || std::filesystem::exists("c.png"));
}

}  // namespace
