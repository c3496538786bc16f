// The battle camera: the follower over a target, the timed moves and zooms of the camera
// controllers with their queue, and the drag pan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/BattleCameraController.h"
#include "battle/units/CameraController.h"
#include "battle/units/DragReceiver.h"
#include "battle/units/MetaMapDragging.h"
#include "battle/units/ObjectFollower2D.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/testing/InputInjector.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "ui/UiWidthScaler.h"

namespace {

using namespace game;
using engine::Vector2;
using engine::Vector3;

// An exact binary step: a one-second move takes exactly eight battle frames.
constexpr float dt = 0.125f;

// The tolerance absorbs float rounding from the interpolated positions; the text says which case
// failed, as one test checks many positions.
void expectAt(const engine::Camera& camera, Vector3 expected, const std::string& why) {
  const Vector3 at = camera.transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-5f) << why;
  EXPECT_NEAR(at.y, expected.y, 1e-5f) << why;
  EXPECT_NEAR(at.z, expected.z, 1e-5f) << why;
}

class BattleCameraTest : public game::testing::BattleFixture {
 protected:
  // The camera starts at a depth of -10, which the moves must keep, and has the main camera tag by
  // which the controllers and the follower find it.
  void SetUp() override {
    BattleFixture::SetUp();
    engine::SceneObject& obj = *engine::SceneObject::create("Main Camera");
    obj.setTag("MainCamera");
    obj.transform().setPosition({0, 0, -10});
    camera = &obj.addComponent<engine::Camera>();
  }
  /// A battle whose clock has begun to run, at the step dt.
  BattleController& runningBattle() {
    // The wait matters: the frame counts in these tests hold only when the battle clock is already
    // moving as a move starts.
    BattleController& c = startBattle();
    EXPECT_TRUE(stepUntil([&] { return c.time > 0; }, 100, dt));
    return c;
  }
  CameraController& cameraController(Vector2 min, Vector2 max) {
    // The controller is a single shared instance, so a second call within a test only replaces its
    // bounds.
    CameraController& cc = *CameraController::instance();
    cc.minBounds = min;
    cc.maxBounds = max;
    // This frame must pass before the first move is asked for. It also advances a running battle
    // by one frame, so moves are to be started after this call.
    step(dt);  // it takes the main camera when it starts
    return cc;
  }
  engine::Camera* camera = nullptr;
};

// ---- Follower -----------------------------------------------------------------------------------

struct Mover {
  // A plain pointer that does not keep the transform alive: the callback must be removed before
  // the object is destroyed.
  engine::Transform* moved;
  void tick() { moved->setPosition(moved->position() + Vector3{1, 0.5f, 0}); }
};

TEST_F(BattleCameraTest, TheFollowerSitsOverItsTargetEveryFrameAndKeepsItsDepth) {
  BattleController& c = runningBattle();
  engine::Ref<engine::SceneObject> hero = engine::SceneObject::create("Hero");
  hero->transform().setPosition({3, 4, 0});
  // Asking twice returns the same component, so callers need not keep the pointer to avoid a
  // second follower.
  ObjectFollower2D* follower = ObjectFollower2D::onMainCamera();
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(ObjectFollower2D::onMainCamera(), follower) << "the camera keeps one follower";
  follower->setTarget(engine::Ref<engine::Transform>(hero->transform()));
  Mover mover{&hero->transform()};
  c.onGameFrame.add(FrameCallback::of<&Mover::tick>(mover));

  // The mover takes the hero from (3, 4) to (4, 4.5) in this frame. The camera can match it at
  // once only if the follower runs after the battle-frame callbacks.
  step(dt);
  expectAt(*camera, {4, 4.5f, -10}, "a move made in a battle-frame callback is matched in the same frame");
  c.pause(PauseHolder::Settings);
  // The hero is placed by hand, since the paused battle does not call the mover; otherwise the
  // camera would end at (-1, 1.5).
  hero->transform().setPosition({-2, 1, 0});
  step(dt);
  expectAt(*camera, {-2, 1, -10}, "a paused battle is still followed");
  follower->offset = {0.5f, -1};
  step(dt);
  expectAt(*camera, {-1.5f, 0, -10}, "the offset is added");
  c.onGameFrame.remove(FrameCallback::of<&Mover::tick>(mover));
  // The callback was removed just above, so nothing moves the dead transform. The follower finds
  // its target reference empty and leaves the camera alone.
  engine::destroyImmediate(*hero);
  stepFrames(2, dt);
  expectAt(*camera, {-1.5f, 0, -10}, "a target that is gone leaves the camera where it is");
}

// ---- CameraController ---------------------------------------------------------------------------

TEST_F(BattleCameraTest, AMoveEndsOnItsTargetInsideTheBounds) {
  struct Row {
    const char* why;
    Vector2 min, max;
    Vector3 target;
    float duration;
    Vector3 end;
    int frames;  // until it ends and calls back
  };
  // The frame count is the duration divided by the step: 1 / 0.125 = 8 and 0.5 / 0.125 = 4. A
  // count of 0 means that the callback must have run before moveTo returns.
  const Row rows[] = {
      {"inside the box; z always ends at -10", {-5, -3}, {5, 3}, {2, 1, 7}, 1, {2, 1, -10}, 8},
      {"outside: the nearest point of the box", {-5, -3}, {5, 3}, {9, -7, 0}, 0.5f, {5, -3, -10}, 4},
      {"an inverted box ends on its minimum", {1, 1}, {-1, -1}, {0, 0, 0}, 1, {1, 1, -10}, 8},
      {"a duration of 0 is there at once", {-5, -3}, {5, 3}, {-1, 2, 0}, 0, {-1, 2, -10}, 0},
      {"a negative duration is there at once", {-5, -3}, {5, 3}, {-1, -2, 0}, -1, {-1, -2, -10}, 0},
  };
  runningBattle();
  for (const Row& r : rows) {
    CameraController& cc = cameraController(r.min, r.max);
    // Every row starts from the origin, so the halfway point is simply half of the end position.
    camera->transform().setPosition({0, 0, -10});
    int calls = 0;
    cc.moveTo(r.target, [&] { ++calls; }, r.duration);
    if (r.frames > 0) {
      stepFrames(r.frames / 2, dt);
      // The target is clamped before the move begins, not the camera along the way. For the target
      // (9, -7) the end is (5, -3) and halfway is (2.5, -1.5); clamping on the way would show
      // (4.5, -3).
      expectAt(*camera, Vector3{r.end.x / 2, r.end.y / 2, -10}, std::string(r.why) + ": halfway at half time");
      // One frame short of the end the callback must not have run yet; the single step after it
      // completes the move.
      stepFrames(r.frames / 2 - 1, dt);
      EXPECT_EQ(calls, 0) << r.why;
      step(dt);
    }
    EXPECT_EQ(calls, 1) << r.why;
    expectAt(*camera, r.end, r.why);
  }
}

TEST_F(BattleCameraTest, AMoveStandsStillInAPauseAndRunsFasterAtGameSpeedTwo) {
  BattleController& c = runningBattle();
  CameraController& cc = cameraController({-50, -50}, {50, 50});
  bool done = false;
  // 8 units in 1 s are 1 unit per frame of 0.125 s, so positions on the x axis read directly as
  // frames of progress.
  cc.moveTo({8, 0, 0}, [&] { done = true; }, 1);
  stepFrames(2, dt);
  expectAt(*camera, {2, 0, -10}, "one eighth of the way a frame");
  c.pause(PauseHolder::Queue);
  stepFrames(5, dt);
  expectAt(*camera, {2, 0, -10}, "frozen while paused");
  BattleSession::setTimeScale(2);
  c.resume(PauseHolder::Queue);
  // The first frame after the pause still advances by the earlier delta, 1 unit, from 2 to 3. The
  // doubled speed shows from the next frame on.
  step(dt);
  expectAt(*camera, {3, 0, -10}, "the time gathered before the pause");
  step(dt);
  expectAt(*camera, {5, 0, -10}, "a quarter of the way a frame at speed 2");
  // At 2 units a frame these two frames would lead from 5 to 7 to 9; the move stops at its end,
  // exactly 8.
  stepFrames(2, dt);
  EXPECT_TRUE(done);
  expectAt(*camera, {8, 0, -10}, "ends on its target");
}

TEST_F(BattleCameraTest, QueuedMovesRunOneAfterAnotherAndAClearLetsTheRunningOneFinish) {
  runningBattle();
  CameraController& cc = cameraController({-50, -50}, {50, 50});
  std::vector<std::string> journal;
  int emptied = 0;
  cc.queueCamera.setOnComplete([&] { ++emptied; }, false);
  // The flag selects how the vector is read: false takes it as a position, true as an offset from
  // where the camera stands when the move's turn comes. So (0, 2) after a move to (4, 0) ends at
  // (4, 2).
  cc.addToQueueCamera(Vector3{4, 0, 0}, false, [&] { journal.push_back("first"); }, 0.5f);
  cc.addToQueueCamera(Vector3{0, 2, 0}, true, [&] { journal.push_back("second"); }, 0.5f);
  // Four frames are the 0.5 s of the first move. The queue starts the next one in the following
  // frame, so the camera still stands at (4, 0).
  stepFrames(4, dt);
  EXPECT_EQ(journal, std::vector<std::string>{"first"});
  expectAt(*camera, {4, 0, -10}, "the second has not moved yet");
  step(dt);
  expectAt(*camera, {4, 0.5f, -10}, "the second starts from where the first ended");
  stepFrames(3, dt);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
  expectAt(*camera, {4, 2, -10}, "by director: the offset applied to the camera when its turn came");
  EXPECT_EQ(emptied, 1);

  // A float in place of the flag is a camera size to reach along with the position, here 8.
  cc.addToQueueCamera(Vector3{0, 0, 0}, 8.f, [&] { journal.push_back("third"); }, 0.5f);
  cc.addToQueueCamera(Vector3{9, 9, 0}, false, [&] { journal.push_back("fourth"); }, 0.5f);
  stepFrames(2, dt);
  // Two of the third move's four frames have passed, so it is the running one when the queue is
  // cleared.
  cc.clearQueueCamera();
  // Ten frames would be enough for the rest of the third move and all of the fourth, so the
  // missing "fourth" is not a matter of time.
  stepFrames(10, dt);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "third"}))
      << "the running move finishes and calls back; the rest is gone";
  expectAt(*camera, {0, 0, -10}, "the fourth never ran");
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
  EXPECT_EQ(emptied, 1) << "the clear drops the on-empty action";
}

TEST_F(BattleCameraTest, AZoomAndAMoveRunTogether) {
  runningBattle();
  CameraController& cc = cameraController({-50, -50}, {50, 50});
  int calls = 0;
  cc.changeTo({4, -4, 0}, 9, [&] { ++calls; }, 1);
  stepFrames(4, dt);
  // Halfway between the starting size of 5 and 9 is 7.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 7);
  expectAt(*camera, {2, -2, -10}, "halfway on both");
  int zoomed = 0;
  // A duration of 0 sets the size and calls back within the call.
  cc.zoomTo(1, 0, [&] { ++zoomed; });
  EXPECT_EQ(zoomed, 1);
  step(dt);
  // The running zoom works from its own start and end: 5 + 4 x 5/8 = 7.5 after five of eight
  // frames, whatever size the other zoom wrote in between.
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f) << "an overlapping zoom does not cancel the running one";
  stepFrames(3, dt);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9);
  expectAt(*camera, {4, -4, -10}, "both exact at the end");
}

TEST_F(BattleCameraTest, WithoutABattleClockAMoveEndsAtOnce) {
  // No battle is started in this test. The step in here only lets the controller take the camera;
  // there is no clock to spread the 1 s over, so the move ends inside the call with one warning.
  CameraController& cc = cameraController({-50, -50}, {50, 50});
  int calls = 0;
  cc.moveTo({3, 3, 0}, [&] { ++calls; }, 1);
  EXPECT_EQ(calls, 1);
  expectAt(*camera, {3, 3, -10}, "no clock to step on");
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "battle clock"), 1);
}

// ---- BattleCameraController ---------------------------------------------------------------------

TEST_F(BattleCameraTest, TheBattleCameraMoverKeepsNoBoundsAndRunsThroughAPause) {
  BattleController& c = runningBattle();
  BattleCameraController& mover = *BattleCameraController::instance();
  // This mover is given its camera by hand, before the first move.
  mover.battleCamera = engine::Ref<engine::Camera>(*camera);
  bool done = false;
  mover.moveTo({80, -40, 3}, [&] { done = true; }, 1);
  stepFrames(2, dt);
  c.pause(PauseHolder::Settings);
  // The two paused frames count as well: 2 + 2 of 8 frames put the camera halfway, at (40, -20).
  // The target's z of 3 is ignored and the depth stays at -10.
  stepFrames(2, dt);
  expectAt(*camera, {40, -20, -10}, "elapsed grows by the last battle delta while paused");
  stepFrames(4, dt);
  EXPECT_TRUE(done);
  expectAt(*camera, {80, -40, -10}, "no bounds");
}

// ---- Drag pan -----------------------------------------------------------------------------------

class MapDragTest : public BattleCameraTest {
 protected:
  MetaMapDragging& dragging(float multiplier) {
    engine::SceneObject& area = *engine::SceneObject::create("DragArea");
    box = &area.addComponent<engine::BoxCollider2D>();
    box->setSize({40, 40});
    box->setTrigger(true);
    DragReceiver& receiver = area.addComponent<DragReceiver>();
    MetaMapDragging& map = *MetaMapDragging::instance();
    map.dragReceiver = engine::Ref<DragReceiver>(receiver);
    map.multiplier = multiplier;
    // The collider, the receiver and the multiplier are all in place before this frame, in which
    // the new components start.
    step();
    return map;
  }
  /// A drag from the screen centre by offset pixels, then a frame for the release.
  void dragBy(Vector2 offset) {
    const Vector2 centre{540, 960};
    input().drag(centre, centre + offset, 0.1f);
    // 12 frames are 0.2 s, enough for the 0.1 s drag and its release, so the next drag begins with
    // no finger down.
    stepFrames(12);
  }
  engine::BoxCollider2D* box = nullptr;
};

TEST_F(MapDragTest, ThePanRunsAgainstTheFingerWithinTheLimits) {
  struct Row {
    const char* why;
    float up, down, left, right;
    Vector2 drag;  // pixels
    Vector2 end;
  };
  // The expected end is the drag times -0.01, then clamped. (400, 400) gives (-4, -4), which the
  // left limit of 1.5 and the down limit of 1 turn into (-1.5, -1). Left and down bound the
  // negative side, though all four are given as positive distances.
  const Row rows[] = {
      {"all limits 0 keep the camera at the origin", 0, 0, 0, 0, {200, 120}, {0, 0}},
      {"against the finger", 10, 10, 10, 10, {200, 120}, {-2, -1.2f}},
      {"against the finger, the other way", 10, 10, 10, 10, {-300, -100}, {3, 1}},
      {"clamped to the left and down limits", 5, 1, 1.5f, 5, {400, 400}, {-1.5f, -1}},
      {"clamped to the right and up limits", 0.5f, 5, 5, 2, {-400, -400}, {2, 0.5f}},
  };
  MetaMapDragging& map = dragging(0.01f);
  for (const Row& r : rows) {
    // The limits apply to the camera's position, not to the length of one drag, so each row has to
    // start from the origin.
    camera->transform().setPosition({0, 0, -10});
    map.setLimit(r.up, r.down, r.left, r.right);
    dragBy(r.drag);
    expectAt(*camera, {r.end.x, r.end.y, -10}, r.why);
  }
  EXPECT_FLOAT_EQ(map.limitUp(), 0.5f);
  EXPECT_FLOAT_EQ(map.limitRight(), 2);

  // With wide limits a camera that stays at the origin can only be the work of the switched-off
  // receiver, not of the clamping.
  map.setLimit(10, 10, 10, 10);
  camera->transform().setPosition({0, 0, -10});
  map.setDraggable(false);
  dragBy({200, 120});
  expectAt(*camera, {0, 0, -10}, "a switched-off receiver takes no drag");
  map.setDraggable(true);
  dragBy({200, 120});
  expectAt(*camera, {-2, -1.2f, -10}, "switched on again");
}

TEST_F(MapDragTest, TheReceiverDividesItsHeightByTheWidthScale) {
  // The resolution is changed and a frame stepped before the drag area exists, so the receiver
  // starts with the new scale.
  engine::Screen::setResolution(1080, 2340);  // narrower than the design: the scale is below 1
  step();
  dragging(1);
  const float scale = UiWidthScaler::WidthScaleAll();
  // At a scale of 1 the corrected height would equal the original and the test would prove
  // nothing. Below 1 the box grows: a scale of 0.8, for example, would make the height 40 / 0.8 =
  // 50 while the width stays at 40.
  ASSERT_LT(scale, 1);
  EXPECT_FLOAT_EQ(box->size().x, 40);
  EXPECT_FLOAT_EQ(box->size().y, 40 / scale);
}

}  // namespace
