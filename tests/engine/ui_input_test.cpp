/*
 * Checks the polled input state against scripted events. The tests queue key, pointer and text
 * events through input(), call step() so that a frame picks them up, then read the static Input
 * functions. Key-down, Began and typed text last for one frame, so the number of steps between
 * injecting and reading is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"

namespace engine {
namespace {

class InputTest : public testing::Fixture {};

TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
  input().key(KeyCode::Escape);
  struct Row { bool held, down, up; };
  // One row per frame after the injected press: held and down together first, then only up, then
  // nothing.
  const Row rows[] = {{true, true, false}, {false, false, true}, {false, false, false}};
  for (const Row& r : rows) {
    step();
    EXPECT_EQ(Input::getKey(KeyCode::Escape), r.held) << Time::frameCount();
    EXPECT_EQ(Input::getKeyDown(KeyCode::Escape), r.down) << Time::frameCount();
    EXPECT_EQ(Input::getKeyUp(KeyCode::Escape), r.up) << Time::frameCount();
  }
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  input().pointerDown({100, 200});
  step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  input().pointerMove({130, 180});
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vector2{30, -20}));
  EXPECT_EQ(Input::mousePosition(), (Vector2{130, 180}));
  input().pointerUp();
  step();
  // A lifted touch still counts in the frame that reports Ended, so index 0 can be read here.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapEndsTheFrameAfterItBegan) {
  input().tap(Vector2{5, 5});
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EachFingerKeepsItsOwnDeltaWhenAnotherFingerPressesAgain) {
  input().pointerDown({10, 10}, 0);
  input().pointerDown({50, 50}, 1);
  stepFrames(2);
  // Finger 0 lifts and lands elsewhere between two frames, while finger 1 moves a little.
  input().pointerUp(0);
  input().pointerDown({300, 300}, 0);
  input().pointerMove({52, 50}, 1);
  step();
  ASSERT_EQ(Input::touchCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const Touch t = Input::getTouch(i);
    // Fingers are told apart by id, so the order of the touches is left open. Finger 1 moved 52 -
    // 50 = 2; finger 0 starts again at zero instead of reporting the 290 units between its old and
    // new places.
    if (t.fingerId == 1) {
      EXPECT_EQ(t.phase, TouchPhase::Moved);
      EXPECT_EQ(t.deltaPosition, (Vector2{2, 0}));
    } else {
      EXPECT_EQ(t.phase, TouchPhase::Began);
      EXPECT_EQ(t.deltaPosition, (Vector2{0, 0}));
    }
  }
}

TEST_F(InputTest, SecondFingerIgnoredWithMultiTouchOff) {
  for (bool multi : {true, false}) {
    Input::setMultiTouchEnabled(multi);
    input().pointerDown({10, 10}, 0);
    input().pointerDown({50, 50}, 1);
    step();
    EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
    input().pointerUp(0);
    input().pointerUp(1);
    // Both releases have to run their course before the next round switches the flag.
    stepFrames(3);
    EXPECT_EQ(Input::touchCount(), 0);
  }
}

TEST_F(InputTest, TypedTextIsReadForOneFrame) {
  input().text("h\xC3\xA9");
  step();
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
  step();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
}

TEST_F(InputTest, OutOfRangeTouchIsAnErrorAndADefault) {
  step();
  // With no finger down, index 3 yields a touch whose fingerId is 0, and the read must log one
  // matching error.
  EXPECT_EQ(Input::getTouch(3).fingerId, 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "out of range"), 1);
}

}  // namespace
}  // namespace engine
