/*
 * Plays tweens, sequences and delayed calls with chosen frame lengths and checks their values, the
 * frames of their callbacks and when they die. Most tweens get a getter and a setter over a local
 * variable; step() advances them in phase 9 of the frame, after waiting routines have resumed in
 * phase 8, and the test then reads the variable. A tween made between two steps first moves in the
 * next one. Many tests step by 0.25 s because such quarters add up exactly in binary, which allows
 * exact comparisons.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

namespace {
using namespace engine;
using namespace engine::tween;
using Fx = engine::testing::Fixture;

constexpr float Dt = 1.f / 60;

// Read inside callbacks to stamp events; the first step of a fresh engine is frame 1.
std::int64_t frame() { return Time::frameCount(); }

// Stand-ins for the UI and audio components: anything with these accessors can be tweened.
struct FakeGraphic : Component {
  Color c = Color::white();
  Color color() const { return c; }
  void setColor(Color v) { c = v; }
};
struct FakeGroup : Component {
  float a = 1;
  float alpha() const { return a; }
  void setAlpha(float v) { a = v; }
};
struct FakeAudio : Component {
  float v = 1;
  float volume() const { return v; }
  void setVolume(float x) { v = x; }
};
struct FakeRect : Component {
  Vector2 p{};
  Vector2 anchoredPosition() const { return p; }
  void setAnchoredPosition(Vector2 v) { p = v; }
};

// Records the frame in which a wait ends, for comparison with a tween of the same length; -1 means
// it has not ended.
struct Waiter : Behaviour {
  std::int64_t doneFrame = -1;
  Routine wait(float s) {
    co_await seconds(s);
    doneFrame = Time::frameCount();
  }
};

// ---- eases -----------------------------------------------------------------------------------

TEST_F(Fx, EveryEaseMatchesTheStandardEquations) {
  struct Case {
    Ease ease;
    float v[5];
  };
  // Computed separately from the textbook forms at t = 0, 0.25, 0.5, 0.75, 1.
  const Case cases[] = {
      {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
      {Ease::InSine, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
      {Ease::OutSine, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
      {Ease::InOutSine, {0, 0.146446609, 0.5, 0.853553391, 1}},
      {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
      {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
      {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
      {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
      {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
      {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
      {Ease::InQuart, {0, 0.00390625, 0.0625, 0.31640625, 1}},
      {Ease::OutQuart, {0, 0.68359375, 0.9375, 0.99609375, 1}},
      {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
      {Ease::InQuint, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
      {Ease::OutQuint, {0, 0.762695312, 0.96875, 0.999023438, 1}},
      {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
      {Ease::InExpo, {0, 0.00552427173, 0.03125, 0.176776695, 1}},
      {Ease::OutExpo, {0, 0.823223305, 0.96875, 0.994475728, 1}},
      {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
      {Ease::InCirc, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
      {Ease::OutCirc, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
      {Ease::InOutCirc, {0, 0.0669872981, 0.5, 0.933012702, 1}},
      {Ease::InBack, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
      {Ease::OutBack, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
      {Ease::InOutBack, {0, -0.0996818437, 0.5, 1.09968184, 1}},
      {Ease::InElastic, {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
      {Ease::OutElastic, {0, 0.911611652, 1.015625, 1.00552427, 1}},
      {Ease::InOutElastic, {0, 0.0119694444, 0.5, 0.988030556, 1}},
      {Ease::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
      {Ease::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
      {Ease::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
  };
  // An ease added to the enum changes EaseCount and fails here until it gets a row.
  EXPECT_EQ(std::size(cases), static_cast<std::size_t>(EaseCount - 1));
  const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const Case& c : cases)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(evaluate(c.ease, ts[i]), c.v[i], 2e-6) << easeName(c.ease) << " at " << ts[i];
  EXPECT_EQ(easeFromName("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(easeFromName("InOutBounce"), Ease::InOutBounce);
  EXPECT_EQ(easeFromName("Wobbly"), std::nullopt);
  // Back overshoot and Elastic period are options.
  EXPECT_NEAR(evaluate(Ease::InBack, 0.5f, 0.f), 0.125, 1e-6);  // no overshoot: cubic
  // NAN fills the overshoot place so that only the period is set. With period 0.5 the shift is 0.5
  // / 4 = 0.125 and the factor 2 * pi / 0.5 = 4 * pi.
  EXPECT_NEAR(evaluate(Ease::OutElastic, 0.25f, NAN, 0.5f), 1 + std::pow(2., -2.5) * std::sin((0.25 - 0.125) * 4 * M_PI),
              1e-5);
}

TEST_F(Fx, DefaultEaseIsOutQuadUnlessInitSaysOtherwise) {
  float x = 0;
  to([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f);
  stepFrames(15, 1.f / 60);  // t = 0.25
  // OutQuad at a quarter of the way: 1 - 0.75 * 0.75 = 0.4375, against 0.25 for Linear below.
  EXPECT_NEAR(x, 0.4375f, 1e-5);
  // Changes the default ease, so the tween it should affect is created after it.
  init({1000, 200, Ease::Linear});
  float y = 0;
  to([&] { return y; }, [&](float v) { y = v; }, 1.f, 1.f);
  stepFrames(15, 1.f / 60);
  EXPECT_NEAR(y, 0.25f, 1e-5);
}

// ---- timing ----------------------------------------------------------------------------------

TEST_F(Fx, TimingTable) {
  // The value expected once the given frame has been stepped. Samples must be in ascending frame
  // order, because the loop below walks them with a single cursor.
  struct Sample {
    int frame;
    float value;
  };
  // How to read a row: "delay" waits 0.25 s = 15 frames, first moves in frame 16 and completes in
  // 45. At the edge between two passes a Restart loop already shows the new pass, so "restart x2"
  // reads 0 in frame 30, but the last pass stays on its end value, 10 in frame 60.
  struct Case {
    const char* name;
    float duration, delay;
    int loops;
    LoopType type;
    bool unscaled;
    float timeScale;
    int completeFrame;  // -1: not by frame 200
    std::vector<Sample> samples;
  };
  // A linear tween of 0 -> 10, created before frame 1, stepped at 1/60 s.
  const std::vector<Case> cases = {
      {"plain", 0.5f, 0, 1, LoopType::Restart, false, 1, 30, {{1, 10.f / 30}, {15, 5}, {30, 10}, {40, 10}}},
      {"delay", 0.5f, 0.25f, 1, LoopType::Restart, false, 1, 45, {{15, 0}, {16, 10.f / 30}, {30, 5}, {45, 10}}},
      {"restart x2", 0.5f, 0, 2, LoopType::Restart, false, 1, 60, {{29, 29.f / 3}, {30, 0}, {45, 5}, {60, 10}}},
      {"yoyo x2", 0.5f, 0, 2, LoopType::Yoyo, false, 1, 60, {{15, 5}, {30, 10}, {50, 10.f / 3}, {60, 0}}},
      {"incremental x2", 0.5f, 0, 2, LoopType::Incremental, false, 1, 60, {{30, 10}, {45, 15}, {60, 20}}},
      {"infinite", 0.5f, 0, -1, LoopType::Restart, false, 1, -1, {{45, 5}, {195, 5}}},
      {"delay + loops", 0.25f, 0.5f, 3, LoopType::Yoyo, false, 1, 75, {{30, 0}, {45, 10}, {60, 0}, {75, 10}}},
      {"half speed", 0.5f, 0, 1, LoopType::Restart, false, 0.5f, 60, {{30, 5}, {60, 10}}},
      {"half speed, unscaled", 0.5f, 0, 1, LoopType::Restart, true, 0.5f, 30, {{15, 5}, {30, 10}}},
      {"frozen", 0.5f, 0, 1, LoopType::Restart, false, 0, -1, {{30, 0}, {200, 0}}},
      {"frozen clock, unscaled", 0.5f, 0.25f, 1, LoopType::Restart, true, 0, 45, {{30, 5}, {45, 10}}},
      {"zero length", 0, 0, 1, LoopType::Restart, false, 1, 1, {{1, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine per row restarts the frame count. It also drops the tweens of the endless and
    // frozen rows, whose lambdas refer to locals of the finished round and must not be advanced
    // again.
    TearDown();
    SetUp();
    Time::setTimeScale(c.timeScale);
    float x = 0;
    std::int64_t done = -1;
    to([&] { return x; }, [&](float v) { x = v; }, 10.f, c.duration)
        .setEase(Ease::Linear)
        .setDelay(c.delay)
        .setLoops(c.loops, c.type)
        .setUnscaled(c.unscaled)
        .onComplete([&] { done = frame(); });
    // A wait of the same total length, started in the same frame, ends in the same frame.
    auto host = SceneObject::create("host");
    auto& w = host->addComponent<Waiter>();
    const float total = c.delay + c.duration * static_cast<float>(c.loops);
    // An endless tween has no total length to wait for, and the wait runs on scaled time, so it
    // has no counterpart in the unscaled rows.
    if (c.loops > 0 && !c.unscaled) w.startRoutine(w.wait(total));
    std::size_t next = 0;
    for (int f = 1; f <= 200; ++f) {
      step(Dt);
      while (next < c.samples.size() && c.samples[next].frame == f) {
        EXPECT_NEAR(x, c.samples[next].value, 2e-4) << "frame " << f;
        ++next;
      }
    }
    // Catches samples that were never reached, for example through a wrong order or a frame above
    // 200.
    EXPECT_EQ(next, c.samples.size());
    EXPECT_EQ(done, c.completeFrame);
    // The zero-length row is left out of the comparison. In the frozen row neither side ever ends
    // and both stay at -1.
    if (c.loops > 0 && !c.unscaled && c.duration > 0) {
      EXPECT_EQ(w.doneFrame, done);
    }
  }
}

TEST_F(Fx, YoyoValuesAtLoopEdges) {
  float x = 0;
  std::vector<int> steps;
  to([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f)
      .setEase(Ease::Linear)
      .setLoops(3, LoopType::Yoyo)
      .onStepComplete([&] { steps.push_back(static_cast<int>(frame())); });
  std::vector<float> values;
  // A pass takes two steps, so passes end in frames 2, 4 and 6. The seventh step shows that x
  // rests at 10, the end of a third pass that runs forward again.
  for (int i = 0; i < 7; ++i) {
    step(0.25f);
    values.push_back(x);
  }
  EXPECT_EQ(values, (std::vector<float>{5, 10, 5, 0, 5, 10, 10}));
  EXPECT_EQ(steps, (std::vector<int>{2, 4, 6}));
}

TEST_F(Fx, TweensCreatedDuringTheFrameStartNextFrame) {
  float a = 0, b = 0;
  std::int64_t bCreated = -1;
  to([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).setEase(Ease::Linear).onUpdate([&] {
    // onUpdate runs at every advance; the check makes b's tween once.
    if (bCreated < 0) {
      bCreated = frame();
      // Its length equals one step, so an advance in the frame of its creation would already have
      // taken b to 1.
      to([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.25f).setEase(Ease::Linear);
    }
  });
  step(0.25f);
  EXPECT_EQ(bCreated, 1);
  EXPECT_EQ(b, 0.f);  // created in phase 9 of frame 1: first advance in frame 2
  step(0.25f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(a, 0.5f);
}

TEST_F(Fx, PhaseNineRunsTweensInCreationOrder) {
  std::string order;
  auto make = [&](char name) {
    // A ten-second call never fires in this test; it serves as a tween whose onUpdate reports when
    // it was advanced.
    return delayedCall(10.f, [] {}).onUpdate([&order, name] { order += name; });
  };
  Tween a = make('a');
  make('b');
  step();
  make('c');
  a.kill();
  make('d');  // may reuse a's slot, still runs last
  step();
  step();
  // One literal per frame: a and b in frame 1, then b, c and d in creation order.
  EXPECT_EQ(order, "ab" "bcd" "bcd");
}

// ---- options ---------------------------------------------------------------------------------

TEST_F(Fx, RelativeAndSpeedBasedFixTheirEndsAtStart) {
  float x = 2;
  std::int64_t done = -1;
  // Start read after the delay, when x has moved to 4: end 4 + 6 = 10, 20 units/s -> 0.3 s.
  to([&] { return x; }, [&](float v) { x = v; }, 6.f, 20.f)
      .setRelative()
      .setSpeedBased()
      .setDelay(0.1f)
      .setEase(Ease::Linear)
      .onComplete([&] { done = frame(); });
  step(0.05f);
  x = 4;
  step(0.05f);  // delay over: start read as 4
  EXPECT_EQ(x, 4.f);
  // 0.15 s at 20 units a second adds 3 to the start of 4.
  step(0.15f);
  EXPECT_NEAR(x, 7.f, 1e-5);
  step(0.15f);
  EXPECT_EQ(x, 10.f);
  EXPECT_EQ(done, 4);

  auto o = SceneObject::create("mover");
  o->transform().setPosition({1, 1, 0});
  // With setSpeedBased the last argument is a speed, and the true duration is known only once the
  // start has been read, hence the step before duration() is checked.
  Tween m = move(o->transform(), {4, 5, 0}, 10.f).setSpeedBased().setEase(Ease::Linear);
  step(0.25f);
  EXPECT_FLOAT_EQ(m.duration(), 0.5f);  // |(3, 4)| / 10
  EXPECT_NEAR(o->transform().position().x, 2.5f, 1e-5);
  step(0.25f);
  EXPECT_EQ(o->transform().position(), (Vector3{4, 5, 0}));
  EXPECT_FALSE(m.active());
}

TEST_F(Fx, ExplicitStartAndIntRoundingTiesToEven) {
  std::vector<int> got;
  const int ends[] = {5, 3, 7, -5};
  // The four tweens push into one list, in creation order, at each step.
  for (int e : ends) value(0, e, [&got](int v) { got.push_back(v); }, 1.f).setEase(Ease::Linear);
  step(0.25f);
  // Drops the values at t = 0.25, so the list holds the ties alone.
  got.clear();
  step(0.25f);  // t = 0.5: 2.5, 1.5, 3.5, -2.5
  EXPECT_EQ(got, (std::vector<int>{2, 2, 4, -2}));
  double d = 0;
  number(1.0, 2.0, [&](double v) { d = v; }, 1.f).setEase(Ease::Linear);
  float f = 100;
  // from(0) replaces the start that the getter would give: 0 to 10 is 2.5 after a quarter, where
  // starting at 100 would give 77.5.
  to([&] { return f; }, [&](float v) { f = v; }, 10.f, 1.f).from(0.f).setEase(Ease::Linear);
  step(0.25f);
  EXPECT_DOUBLE_EQ(d, 1.25);
  EXPECT_FLOAT_EQ(f, 2.5f);
}

TEST_F(Fx, VectorAndColourTweensGoPerChannel) {
  Vector2 v2{};
  Vector3 v3{1, 1, 1};
  Color c = Color::black();
  to([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1.f).setEase(Ease::Linear);
  to([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1.f).setEase(Ease::Linear);
  to([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.f).setEase(Ease::Linear);
  stepFrames(2, 0.25f);
  EXPECT_EQ(v2, (Vector2{1, -2}));
  EXPECT_EQ(v3, (Vector3{2, 3, 0}));
  EXPECT_EQ(c, Color(0.5f, 0.25f, 0, 0.5f));
}

TEST_F(Fx, ShortcutsOnComponentsWithAccessors) {
  auto o = SceneObject::create("ui");
  auto& g = o->addComponent<FakeGraphic>();
  auto& grp = o->addComponent<FakeGroup>();
  auto& au = o->addComponent<FakeAudio>();
  auto& r = o->addComponent<FakeRect>();
  auto& g2 = o->addComponent<FakeGraphic>();
  color(g, Color(0, 0, 0, 1), 1.f).setEase(Ease::Linear);
  fade(grp, 0.f, 1.f).setEase(Ease::Linear);
  fade(au, 0.f, 1.f).setEase(Ease::Linear);
  fade(g2, 0.f, 1.f).setEase(Ease::Linear);  // colour alpha only
  anchorPos(r, {10, 20}, 1.f).setEase(Ease::Linear);
  // The delay lets anchorPos finish at (10, 20) first. One second into its two, x is halfway from
  // 10 to 30, and y keeps the 20 that anchorPos left.
  anchorPosX(r, 30, 2.f).setEase(Ease::Linear).setDelay(1.f);
  stepFrames(2, 0.25f);
  EXPECT_EQ(g.c, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(grp.a, 0.5f);
  EXPECT_EQ(au.v, 0.5f);
  EXPECT_EQ(g2.c, Color(1, 1, 1, 0.5f));
  EXPECT_EQ(r.p, (Vector2{5, 10}));
  stepFrames(2, 0.25f);
  stepFrames(4, 0.25f);
  EXPECT_EQ(r.p, (Vector2{20, 20}));
  // The delayed tween is the one still running; the others ended after one second.
  EXPECT_EQ(killTarget(&r), 1);
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, TransformShortcuts) {
  auto o = SceneObject::create("o");
  Transform& t = o->transform();
  t.setPosition({1, 2, 3});
  moveX(t, 5, 1.f).setEase(Ease::Linear);
  moveY(t, 6, 1.f).setEase(Ease::Linear);  // axes tween side by side
  scale(t, 3.f, 1.f).setEase(Ease::Linear);
  // Starts from the 3 that scale() has reached after its second, and is halfway to 5 when the y
  // scale is read as 4.
  scaleY(t, 5.f, 1.f).setEase(Ease::Linear).setDelay(1.f);
  stepFrames(2, 0.25f);
  EXPECT_EQ(t.position(), (Vector3{3, 4, 3}));
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  stepFrames(2, 0.25f);
  stepFrames(2, 0.25f);
  EXPECT_EQ(t.localScale(), (Vector3{3, 4, 3}));
  stepFrames(2, 0.25f);
  auto child = SceneObject::create("c", &t);
  localMove(child->transform(), {1, 0, 0}, 1.f).setRelative().setEase(Ease::Linear);
  // Created after localMove, so it writes z later in each frame and its -2 stands.
  localMoveZ(child->transform(), -2, 1.f).setEase(Ease::Linear);
  stepFrames(4, 0.25f);
  EXPECT_EQ(child->transform().localPosition(), (Vector3{1, 0, -2}));
}

TEST_F(Fx, RotationModes) {
  auto o = SceneObject::create("o");
  Transform& t = o->transform();
  // The full angle: 2000 degrees read back as 200.
  Tween r = rotate(t, {0, 0, 2000}, 1.f, RotateMode::FastBeyond360).setEase(Ease::Linear);
  stepFrames(2, 0.25f);
  EXPECT_NEAR(t.eulerAngles().z, 280.f, 1e-2);  // 1000 -> 280
  stepFrames(2, 0.25f);
  EXPECT_FALSE(r.active());
  EXPECT_NEAR(t.eulerAngles().z, 200.f, 1e-2);

  // Shortest path: 200 -> 170 goes back 30 degrees, not forward 330.
  localRotate(t, {0, 0, 170}, 1.f).setEase(Ease::Linear);
  // Half of the 30 degrees back from 200 is 185; the long way round would read 5.
  stepFrames(2, 0.25f);
  EXPECT_NEAR(t.localEulerAngles().z, 185.f, 1e-2);
  stepFrames(2, 0.25f);
  // Adding about an axis from the current rotation.
  localRotate(t, {0, 0, 90}, 1.f, RotateMode::LocalAxisAdd).setEase(Ease::Linear);
  stepFrames(4, 0.25f);
  EXPECT_NEAR(t.localEulerAngles().z, 260.f, 1e-2);
  rotate(t, {0, 0, -100}, 1.f, RotateMode::WorldAxisAdd).setEase(Ease::Linear);
  stepFrames(4, 0.25f);
  EXPECT_NEAR(t.eulerAngles().z, 160.f, 1e-2);
}

TEST_F(Fx, ShakeRotationReturnsToItsStartAndStaysInBounds) {
  auto o = SceneObject::create("o");
  Transform& t = o->transform();
  t.setLocalEulerAngles({0, 0, 30});
  Tween s = shakeRotation(t, 1.f, Vector3{0, 0, 20}, 10, 90, true);
  float maxDev = 0;
  // Stops one frame short of the end, so the deviation is measured while the shake is still
  // running.
  for (int i = 0; i < 59; ++i) {
    step(Dt);
    float dev = std::fabs(Mathf::deltaAngle(30.f, t.localEulerAngles().z));
    maxDev = std::max(maxDev, dev);
  }
  // Shows that the shake moved at all; without it a shake that did nothing would pass the upper
  // bound too.
  EXPECT_GT(maxDev, 1.f);
  EXPECT_LE(maxDev, 20.01f);
  step(Dt);
  EXPECT_FALSE(s.active());
  EXPECT_NEAR(t.localEulerAngles().z, 30.f, 1e-3);
}

// ---- sequences -------------------------------------------------------------------------------

TEST_F(Fx, SequenceTimeline) {
  float a = 0, b = 0, z = 0;
  std::vector<std::string> events;
  auto ev = [&](std::string s) { events.push_back(s + "@" + std::to_string(frame())); };
  // Before the prepend a runs over 0 to 0.5, b over 0 to 0.25 and z over 0.75 to 1.25.
  // prependInterval(0.1) shifts all of it, callbacks included, so z runs from 0.85 to 1.35, the
  // total length. With steps of 0.05 the callback at 0.25 fires at 0.35, in frame 7.
  Sequence s = sequence();
  s.append(to([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5f).setEase(Ease::Linear).onComplete([&] {
     ev("a done");
   }))
      .join(to([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.25f).setEase(Ease::Linear))
      .appendInterval(0.25f)
      .appendCallback([&] { ev("cb 0.75"); })
      .append(to([&] { return z; }, [&](float v) { z = v; }, 100.f, 0.5f).setEase(Ease::Linear))
      .insertCallback(0.6f, [&] {
        ev("z set");
        // Set in frame 14, before z's tween begins in frame 17. That the tween then starts from 50
        // proves a nested tween reads its start when its turn comes, not when it is added.
        z = 50;
      })
      .insertCallback(0.25f, [&] { ev("cb 0.25"); })
      .prependInterval(0.1f);
  s.onStart([&] { ev("start"); }).onComplete([&] { ev("done"); });
  EXPECT_FLOAT_EQ(s.duration(), 1.35f);
  stepFrames(2, 0.05f);
  EXPECT_EQ(a, 0.f);
  stepFrames(5, 0.05f);  // 0.35: 0.25 into the first tweens
  EXPECT_NEAR(a, 0.5f, 1e-5);
  EXPECT_EQ(b, 1.f);
  stepFrames(10, 0.05f);  // 0.85: z started at 0.85 from 50
  EXPECT_NEAR(z, 50.f, 1e-3);
  stepFrames(5, 0.05f);  // 1.1
  EXPECT_NEAR(z, 75.f, 1e-3);
  stepFrames(5, 0.05f);
  EXPECT_EQ(z, 100.f);
  EXPECT_EQ(events, (std::vector<std::string>{"start@1", "cb 0.25@7", "a done@12", "z set@14", "cb 0.75@17",
                                              "done@27"}));
  EXPECT_FALSE(s.active());
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, SequenceLoopsRunCallbacksOncePerPass) {
  float x = 0;
  std::vector<std::string> events;
  Sequence s = sequence();
  s.append(to([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.5f).setEase(Ease::Linear))
      .insertCallback(0.25f, [&] { events.push_back("mid@" + std::to_string(frame())); })
      .setLoops(3, LoopType::Yoyo);
  std::vector<float> values;
  for (int i = 0; i < 6; ++i) {
    step(0.25f);
    values.push_back(x);
  }
  EXPECT_EQ(values, (std::vector<float>{5, 10, 5, 0, 5, 10}));
  // The callback sits in the middle of the pass, so the backward second pass crosses it as well
  // and it fires once in each.
  EXPECT_EQ(events, (std::vector<std::string>{"mid@1", "mid@3", "mid@5"}));
  // Controls on a tween that belongs to a sequence are refused.
  Sequence s2 = sequence();
  Tween inner = to([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f);
  s2.append(inner);
  // The warning shows that the call was refused: the sequence alone controls the tweens inside it.
  inner.pause();
  EXPECT_EQ(log().count(LogLevel::Warning, "belongs to a sequence"), 1);
}

TEST_F(Fx, SequenceRestartLoopsRewindTheirTweens) {
  float a = 0, b = 0;
  int steps = 0;
  Sequence s = sequence();
  s.append(to([&] { return a; }, [&](float v) { a = v; }, 10.f, 0.5f).setEase(Ease::Linear))
      .append(to([&] { return b; }, [&](float v) { b = v; }, 10.f, 0.5f).setEase(Ease::Linear))
      .setLoops(2)
      .onStepComplete([&] { ++steps; });
  std::vector<std::pair<float, float>> got;
  for (int i = 0; i < 8; ++i) {
    step(0.25f);
    got.emplace_back(a, b);
  }
  // The fourth step ends pass one exactly and already shows pass two: both tweens are back at 0,
  // including b, whose own turn comes later. After the last pass nothing rewinds and both stay at
  // 10.
  const std::vector<std::pair<float, float>> want = {{5, 0}, {10, 0}, {10, 5}, {0, 0},
                                                     {5, 0}, {10, 0}, {10, 5}, {10, 10}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(s.active());
}

// ---- kills -----------------------------------------------------------------------------------

TEST_F(Fx, KillsFromInsideCallbacks) {
  float a = 0, b = 0, c = 0;
  int aUpdates = 0, aKills = 0, cUpdates = 0;
  // Declared ahead of the tweens because the lambdas capture the handles by reference and use them
  // after they have been assigned.
  Tween ta, tc;
  ta = to([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).onUpdate([&] {
    if (++aUpdates == 3) ta.kill();
  });
  ta.onKill([&] {
    ++aKills;
    ta.kill();  // already dead: nothing
  });
  to([&] { return b; }, [&](float v) { b = v; }, 1.f, 2 * Dt).setId("b").onComplete([&] {
    // b's tween was created before tc and completes in frame 2, so tc is killed in that frame
    // before its own second advance.
    tc.kill();
    kill(TweenId("b"));  // itself, while completing
    // A tween made inside a callback reuses no live slot and starts next frame.
    to([&] { return c; }, [&](float v) { c = v; }, 1.f, 1.f).setId(7);
  });
  tc = to([&] { return c; }, [&](float v) { c = v; }, 1.f, 1.f).onUpdate([&] { ++cUpdates; });
  stepFrames(5);
  EXPECT_EQ(aUpdates, 3);
  EXPECT_EQ(aKills, 1);
  EXPECT_EQ(cUpdates, 1);  // killed before its second advance
  EXPECT_EQ(b, 1.f);
  EXPECT_TRUE(isTweening(7));
  EXPECT_FALSE(ta.active());
  // Dead handles do nothing, even once their slot is reused.
  ta.setDelay(3).onComplete([] { FAIL(); }).play();
  ta.complete();
  // Qualified because, with two plain integers, the POSIX kill(pid_t, int), where it is declared,
  // would be the better match. The true completes the tween first, which is why c is 1.
  EXPECT_EQ(tween::kill(7, true), 1);
  EXPECT_EQ(c, 1.f);
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, ControlsCompleteRewindRestart) {
  float x = 0;
  int completes = 0, kills = 0;
  Tween t = to([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f)
                .setEase(Ease::Linear)
                .setAutoKill(false)
                .onComplete([&] { ++completes; })
                .onKill([&] { ++kills; });
  step(0.25f);
  t.pause();
  step(0.25f);
  EXPECT_EQ(x, 2.5f);
  t.complete();
  EXPECT_EQ(x, 10.f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t.active());  // autoKill off
  // rewind goes to the start and stays paused, so the next step leaves x at 0 until restart sets
  // it going.
  t.rewind();
  EXPECT_EQ(x, 0.f);
  step(0.25f);
  EXPECT_EQ(x, 0.f);
  t.restart();
  stepFrames(2, 0.25f);
  EXPECT_EQ(x, 5.f);
  // Killing with true completes first, so the count rises to 2 and x jumps to 10 before onKill
  // runs.
  t.kill(true);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(x, 10.f);
  // complete on an infinite tween ends its current pass.
  Tween inf = to([&] { return x; }, [&](float v) { x = v; }, 20.f, 1.f).setEase(Ease::Linear).setLoops(-1);
  stepFrames(2, 0.25f);
  inf.complete();
  EXPECT_FALSE(inf.active());
  EXPECT_EQ(x, 20.f);
}

TEST_F(Fx, DelayedCalls) {
  std::vector<std::string> got;
  delayedCall(0, [&] { got.push_back("zero@" + std::to_string(frame())); });
  delayedCall(0.5f, [&] { got.push_back("half@" + std::to_string(frame())); }).setId("half");
  delayedCall(0.5f, [&] { got.push_back("cancelled"); }).setId("tagged");
  delayedCall(0.25f, [&] { got.push_back("unscaled@" + std::to_string(frame())); }).setUnscaled();
  // Set after the calls were made, and still applies to them: 0.5 s at half speed takes 60 frames,
  // while the unscaled 0.25 s takes 15.
  Time::setTimeScale(0.5f);
  step(Dt);
  // kill returns how many tweens it ended, so the second call finds none.
  EXPECT_EQ(kill(TweenId("tagged")), 1);
  EXPECT_EQ(kill(TweenId("tagged")), 0);
  stepFrames(80);
  EXPECT_EQ(got, (std::vector<std::string>{"zero@1", "unscaled@15", "half@60"}));
}

TEST_F(Fx, KillByTargetAndObject) {
  auto o = SceneObject::create("o");
  auto& g = o->addComponent<FakeGraphic>();
  int key = 0;
  float x = 0;
  move(o->transform(), {1, 1, 1}, 1.f);
  fade(g, 0, 1.f);
  // The address of any variable can serve as target and as id; it is used for comparison and has
  // no tie to a scene object.
  to([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f).setTarget(&key).setId(&key);
  step();
  EXPECT_TRUE(isTweeningTarget(&key));
  // Counts the move on the transform and the fade on the component, but not the tween whose target
  // is the key.
  EXPECT_EQ(killAllOn(*o), 2);
  EXPECT_EQ(killTarget(&key, true), 1);
  EXPECT_EQ(x, 1.f);
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, LinkKillsAtTeardownAndPausesWhileInactive) {
  auto o = SceneObject::create("o");
  float x = 0, y = 0;
  int kills = 0;
  to([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f)
      .setEase(Ease::Linear)
      .setLink(*o, Link::PauseWhileInactive)
      .onKill([&] { ++kills; });
  to([&] { return y; }, [&](float v) { y = v; }, 10.f, 1.f).setEase(Ease::Linear).setLink(*o);
  step(0.25f);
  o->setActive(false);
  step(0.25f);
  EXPECT_EQ(x, 2.5f);  // paused while inactive
  EXPECT_EQ(y, 5.f);   // kill-on-destroy only: goes on
  o->setActive(true);
  step(0.25f);
  EXPECT_EQ(x, 5.f);
  // destroy takes effect later: no kill yet, and the tween gets one more advance, from 5 to 7.5,
  // in the coming step.
  destroy(*o);
  EXPECT_EQ(kills, 0);
  step(0.25f);  // still advanced in phase 9, killed at teardown in phase 12
  EXPECT_EQ(x, 7.5f);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, UnlinkedTargetsTornDownKillTheirTweens) {
  auto o = SceneObject::create("o");
  auto keep = SceneObject::create("keep");
  auto& g = keep->addComponent<FakeGraphic>();
  int kills = 0;
  move(o->transform(), {5, 0, 0}, 1.f).onKill([&] { ++kills; });
  color(g, Color::black(), 1.f).onKill([&] { ++kills; });
  step();
  // Tears down at once, so onKill has already run when the next line checks it, with no frame in
  // between.
  destroyImmediate(*o);
  EXPECT_EQ(kills, 1);
  destroy(g);  // the component alone: its tween notices before touching it again
  stepFrames(3);
  EXPECT_EQ(kills, 2);
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, PoolsGrowWithOneWarningEachTime) {
  // Room for 1000 tweens and 200 sequences, so number 1001 of the one and 201 of the other are the
  // first to need growth.
  init({1000, 200, Ease::OutQuad});
  EXPECT_EQ(log().count(LogLevel::Warning, "tween pool full"), 0);
  float x = 0;
  std::vector<Tween> ts;
  for (int i = 0; i < 1001; ++i) ts.push_back(to([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f));
  EXPECT_EQ(log().count(LogLevel::Warning, "tween pool full"), 1);
  // Ends at 2001 tweens with one more warning, so the first growth made room for hundreds more and
  // not just for the one that was missing.
  for (int i = 0; i < 1000; ++i) ts.push_back(to([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f));
  // Has to be checked before the sequences are made, because their warning contains the same
  // words.
  EXPECT_EQ(log().count(LogLevel::Warning, "tween pool full"), 2);
  for (int i = 0; i < 201; ++i) sequence();
  EXPECT_EQ(log().count(LogLevel::Warning, "tween pool full: sequences"), 1);
  EXPECT_EQ(activeCount(), 2001 + 201);
  int done = 0;
  for (Tween& t : ts) t.onComplete([&] { ++done; });
  stepFrames(60);
  EXPECT_EQ(done, 2001);
}

TEST_F(Fx, TweenAnimationPlaysOnEnableAndFollowsItsObject) {
  auto o = SceneObject::create("anim");
  TweenAnimation::Description d;
  d.kind = TweenAnimation::Kind::LocalMove;
  d.end = {10, 0, 0};
  d.duration = 1;
  d.ease = Ease::Linear;
  d.id = "anim";
  auto& a = o->addComponent<TweenAnimation>(d);
  step(0.25f);
  EXPECT_EQ(o->transform().localPosition().x, 2.5f);
  // Disabling the object holds the animation at 2.5, and enabling it goes on from there instead of
  // starting over.
  o->setActive(false);
  step(0.25f);
  EXPECT_EQ(o->transform().localPosition().x, 2.5f);
  o->setActive(true);
  step(0.25f);
  EXPECT_EQ(o->transform().localPosition().x, 5.f);
  // The tween dies when completed, so the play() below has to build a new one.
  a.complete();
  EXPECT_EQ(o->transform().localPosition().x, 10.f);
  EXPECT_FALSE(a.tween().active());
  a.play();  // a fresh tween from the current position
  EXPECT_TRUE(isTweening("anim"));
  destroy(*o);
  step();
  EXPECT_EQ(activeCount(), 0);

  // Not auto-playing: waits for play().
  auto p = SceneObject::create("manual");
  // The description is reused: the ease set above still applies, while the end and duration come
  // from the tween that make returns.
  d.autoPlay = false;
  d.kind = TweenAnimation::Kind::Custom;
  float v = 0;
  d.make = [&v](TweenAnimation&) { return to([&v] { return v; }, [&v](float x) { v = x; }, 4.f, 1.f); };
  auto& m = p->addComponent<TweenAnimation>(d);
  stepFrames(2, 0.25f);
  EXPECT_EQ(v, 0.f);
  m.play();
  stepFrames(2, 0.25f);
  // Halfway to 4 in a straight line. OutQuad would give 3, so d.ease also governs a tween built by
  // make.
  EXPECT_EQ(v, 2.f);
}

TEST_F(Fx, ExceptionInACallbackIsContained) {
  float x = 0;
  int completes = 0;
  // Lasts two frames and throws in both, hence two reports: an exception from a callback does not
  // kill the tween.
  to([&] { return x; }, [&](float v) { x = v; }, 1.f, 2 * Dt).onUpdate([] { throw std::runtime_error("boom"); });
  to([&] { return x; }, [&](float v) { x = v; }, 1.f, 2 * Dt).onComplete([&] { ++completes; });
  int kills = 0;
  to([&] { return x; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f).onKill([&] { ++kills; });
  stepFrames(4);
  // The tween beside the throwing ones still completes.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(log().expect(LogLevel::Exception, "boom"), 2);
  // A throwing setter is reported once and its tween killed.
  EXPECT_EQ(log().expect(LogLevel::Exception, "bad setter"), 1);
  EXPECT_EQ(kills, 1);
}

}  // namespace

namespace {
using namespace engine;
using namespace engine::tween;

struct OrderWaiter : Behaviour {
  std::vector<std::string>* log = nullptr;
  Routine wait(float s) {
    co_await seconds(s);
    log->push_back("routine@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(Fx, TweenAndWaitOfOneLengthEndTogetherRoutineFirst) {
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    // Gives each scale a new engine before anything can step with the old component, whose log
    // pointer refers to the previous round's vector.
    TearDown();
    SetUp();
    Time::setTimeScale(scale);
    // Hides the fixture's log() for the rest of the loop body.
    std::vector<std::string> log;
    auto host = SceneObject::create("host");
    auto& w = host->addComponent<OrderWaiter>();
    w.log = &log;
    step(Dt);
    // Both begun between frames, i.e. at the end of frame 1.
    delayedCall(0.25f, [&] { log.push_back("tween@" + std::to_string(frame())); });
    w.startRoutine(w.wait(0.25f));
    stepFrames(40, Dt);
    // 0.25 s is 15 frames at full speed and 30 at half, so both end in frame 16 or 31, within the
    // 41 frames played.
    const int end = 1 + static_cast<int>(std::lround(0.25 / (Dt * scale)));
    EXPECT_EQ(log, (std::vector<std::string>{"routine@" + std::to_string(end), "tween@" + std::to_string(end)}));
  }
}

// An unscaled delayed call and a real-time wait of one length, begun together in any phase of a
// frame, end in the same frame: the wait in phase 8, the call in phase 9.
struct PhaseStarter : Behaviour {
  std::vector<std::string>* log = nullptr;
  float length = 0;
  bool fromUpdate = false;
  // Starts the call before the routine; the routine still logs first, because its phase comes
  // earlier in the frame.
  void begin() {
    delayedCall(length, [this] { log->push_back("tween@" + std::to_string(Time::frameCount())); }).setUnscaled();
    startRoutine(wait());
  }
  Routine wait() {
    co_await secondsRealtime(length);
    log->push_back("routine@" + std::to_string(Time::frameCount()));
  }
  // Waiting one frame makes begin() run while routines are being resumed, which is the phase under
  // test.
  Routine beginNextFrame() {
    co_await nextFrame();
    begin();
  }
  void update() override {
    if (fromUpdate) {
      // Cleared first, so the pair is started once and not again in each later frame.
      fromUpdate = false;
      begin();
    }
  }
};

TEST_F(Fx, UnscaledDelayedCallAndRealtimeWaitBegunInAnyPhaseEndInOneFrame) {
  // Hides the engine's own Phase inside this test; as a scoped enum its Routine and Tween do not
  // clash with the types of those names.
  enum class Phase { BetweenFrames, Update, Routine, Tween };
  for (Phase phase : {Phase::BetweenFrames, Phase::Update, Phase::Routine, Phase::Tween}) {
    for (float length : {0.3f, 0.5f}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(phase) << " " << length);
      TearDown();
      SetUp();
      // Neither timer may follow the scale; one that did would end about twice as late.
      Time::setTimeScale(0.5f);
      std::vector<std::string> log;
      auto host = SceneObject::create("host");
      auto& p = host->addComponent<PhaseStarter>();
      p.log = &log;
      p.length = length;
      step(Dt);
      if (phase == Phase::BetweenFrames) p.begin();  // counts as the end of frame 1
      if (phase == Phase::Update) p.fromUpdate = true;
      if (phase == Phase::Routine) p.startRoutine(p.beginNextFrame());
      // A call of no length fires in phase 9 of the next frame, so begin() runs while tweens are
      // being advanced.
      if (phase == Phase::Tween) delayedCall(0, [&p] { p.begin(); });
      stepFrames(60, Dt);
      // The other three start in frame 2. For 0.3 s, 18 frames later, that means an end in frame
      // 20, or 19 when begun between frames.
      const int begun = phase == Phase::BetweenFrames ? 1 : 2;
      const std::string end = std::to_string(begun + static_cast<int>(std::lround(length / Dt)));
      EXPECT_EQ(log, (std::vector<std::string>{"routine@" + end, "tween@" + end}));
    }
  }
}

TEST_F(Fx, SequenceCallbacksFollowPositionOrderAcrossPasses) {
  std::vector<std::string> log;
  // Returns a callback that keeps its own copy of the label but reads the frame number when it
  // fires.
  auto at = [&](std::string s) { return [&log, s] { log.push_back(s + "@" + std::to_string(frame())); }; };
  float x = 0;
  Sequence s = sequence();
  // b is inserted before a although it lies later, so the expected order can come from the
  // positions alone.
  s.append(to([&] { return x; }, [&](float v) { x = v; }, 1.f, 0.3f).setEase(Ease::Linear).onComplete(at("tween")))
      .insertCallback(0.2f, at("b"))
      .insertCallback(0.1f, at("a"))
      .insertCallback(0.2f, at("b2"))  // same position: in the order they were added
      .insertCallback(0.3f, at("end"))
      .setLoops(2)
      .onStepComplete(at("step"))
      .onComplete(at("done"));
  // The remaining 0.05 s falls into pass two, short of a at 0.1, so nothing from that pass is
  // logged yet.
  step(0.35f);  // over all of pass 1 and into pass 2; nested tweens are drawn before callbacks
  EXPECT_EQ(log, (std::vector<std::string>{"tween@1", "a@1", "b@1", "b2@1", "end@1", "step@1"}));
  log.clear();
  step(0.1f);  // 0.15 into pass 2
  EXPECT_EQ(log, (std::vector<std::string>{"a@2"}));
  log.clear();
  // The total of 0.65 s lies beyond both passes (0.6 s): the rest of pass two fires, then its step
  // callback and last the completion.
  step(0.2f);  // past the end
  EXPECT_EQ(log, (std::vector<std::string>{"tween@3", "b@3", "b2@3", "end@3", "step@3", "done@3"}));
  EXPECT_EQ(x, 1.f);
}

TEST_F(Fx, PauseWhileInactiveFollowsTheHierarchy) {
  auto parent = SceneObject::create("parent");
  auto child = SceneObject::create("child", &parent->transform());
  float x = 0;
  int fired = 0;
  to([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f).setEase(Ease::Linear).setLink(*child, Link::PauseWhileInactive);
  delayedCall(0.5f, [&] { ++fired; }).setLink(*child, Link::PauseWhileInactive);
  step(0.25f);
  parent->setActive(false);  // the child is inactive in the hierarchy, though active itself
  // A full second passes, enough to finish both if they were running.
  stepFrames(4, 0.25f);
  EXPECT_EQ(x, 2.5f);
  EXPECT_EQ(fired, 0);
  parent->setActive(true);
  step(0.25f);
  EXPECT_EQ(x, 5.f);
  // The call had used 0.25 of its 0.5 s before the pause and needs just one more step, so paused
  // time is not counted.
  EXPECT_EQ(fired, 1);
  destroyImmediate(*parent);  // the child's teardown kills its linked tween
  EXPECT_EQ(activeCount(), 0);
}

TEST_F(Fx, CompleteEndsAZeroLengthLoopedTween) {
  float x = 0;
  int steps = 0, completes = 0;
  Tween t = to([&] { return x; }, [&](float v) { x = v; }, 10.f, 0.f)
                .setLoops(3, LoopType::Incremental)
                .onStepComplete([&] { ++steps; })
                .onComplete([&] { ++completes; });
  // Called before any step. Each of the three passes adds 10 and reports its own step although it
  // has no length, so x ends at 30 and onComplete runs once.
  t.complete();
  EXPECT_EQ(x, 30.f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.active());
}

}  // namespace
