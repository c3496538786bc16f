// Routines: synchronous first step, waits and their frames, stops, nesting, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Sanitizers.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;

struct Host : Behaviour {};

class Routines : public engine::testing::Fixture {
 protected:
  // Creates the host on first use and returns the same one afterwards, so all routines of a test
  // share one owner.
  Host& host() {
    if (!host_) host_ = &SceneObject::create("host")->addComponent<Host>();
    return *host_;
  }
  std::int64_t frame() const { return Time::frameCount(); }
  // A plain pointer that does not notice the host's destruction. A test that destroys the host
  // must reset it, or host() would hand out a dead object.
  Host* host_ = nullptr;
};

// The frame pool steps aside under AddressSanitizer, so a use after free of a frame is reported.
TEST(RoutineFrames, AFreedFrameIsSeenByTheSanitizer) {
#if !ENGINE_ASAN
  GTEST_SKIP() << "an AddressSanitizer build checks this";
#else
  // In this style the death test runs in a freshly started process instead of a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The read goes through a volatile pointer, so the compiler may not drop it although its value
  // is unused. The pattern must match what the dying process prints.
  EXPECT_DEATH(
      {
        auto* frame = static_cast<volatile char*>(engine::detail::allocateRoutineFrame(100));
        engine::detail::freeRoutineFrame(const_cast<char*>(frame), 100);
        (void)frame[0];
      },
      "heap-use-after-free");
#endif
}

TEST_F(Routines, RunSynchronouslyToTheFirstWait) {
  std::vector<int> seen;
  // The captures live in the lambda object, not in the routine's frame, so the lambda must be a
  // named local that outlives each resume.
  auto r = [&]() -> Routine {
    seen.push_back(1);
    co_await nextFrame();
    seen.push_back(2);
  };
  // The body runs inside startRoutine up to its first co_await, so 1 is recorded before any frame
  // has passed.
  auto h = host().startRoutine(r());
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_TRUE(h.running());
  step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_FALSE(h.running());
}

// Resume frame of each wait kind at a fixed delta of 1/60 s, started between frames 0 and 1.
TEST_F(Routines, WaitTable) {
  struct Case {
    const char* name;
    float timeScale;
    // A factory rather than a ready awaiter, so each wait is made inside the routine, under the
    // time scale of its case.
    std::function<detail::WaitAwaiter()> wait;
    std::int64_t expectedFrame;  // -1: still waiting after 120 frames
  };
  const float dt = 1.f / 60;
  // Captured by reference in the "until" case, whose condition therefore sees the value set just
  // before its own routine starts.
  std::int64_t start = 0;
  std::vector<Case> cases = {
      {"nextFrame", 1, [] { return nextFrame(); }, 1},
      {"seconds(0) is next frame", 1, [] { return seconds(0); }, 1},
      {"seconds(-1) is next frame", 1, [] { return seconds(-1); }, 1},
      {"seconds(10 dt)", 1, [dt] { return seconds(10 * dt); }, 10},
      {"seconds(10 dt) at half speed", 0.5f, [dt] { return seconds(10 * dt); }, 20},
      {"seconds(10 dt) stands still at scale 0", 0, [dt] { return seconds(10 * dt); }, -1},
      {"realtime(10 dt) ignores scale 0", 0, [dt] { return secondsRealtime(10 * dt); }, 10},
      {"until 5 frames passed", 1, [&] { return until([&] { return frame() - start >= 5; }); }, 5},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::setTimeScale(c.timeScale);
    step();  // the scale applies from this frame on
    start = frame();
    std::int64_t resumed = -1;
    auto r = [&]() -> Routine {
      co_await c.wait();
      resumed = frame() - start;
    };
    host().startRoutine(r());
    // Ends as soon as the routine resumes. At half speed a frame advances 1/120 s, so 10/60 s
    // takes 20 frames; at scale 0 the loop runs out and resumed stays -1.
    for (int i = 0; i < 120 && resumed < 0; ++i) step(dt);
    EXPECT_EQ(resumed, c.expectedFrame < 0 ? -1 : c.expectedFrame);
    // The scale 0 case is still waiting here. Its routine refers to locals of this loop pass, so
    // it has to be stopped before they go out of scope.
    host().stopAllRoutines();
  }
  Time::setTimeScale(1);
}

TEST_F(Routines, SecondsTakesUnscaledTimeOverTimeScale) {
  Time::setTimeScale(0.5f);
  // Puts the new scale into effect before the begin time is read.
  step();
  double begin = Time::unscaledTime();
  double end = -1;
  auto r = [&]() -> Routine {
    co_await seconds(0.5f);
    end = Time::unscaledTime();
  };
  host().startRoutine(r());
  // Half a scaled second at half speed lasts one unscaled second, which is 60 frames of 1/60 s.
  // The ten extra frames are slack, and end stays -1 if the routine never resumes.
  stepFrames(70);
  EXPECT_NEAR(end - begin, 1.0, 1e-4);
}

TEST_F(Routines, EndOfFrameRunsAfterTheFrameAndNestedChildrenHaveNoGap) {
  std::vector<std::string> seen;
  auto child = [&]() -> Routine {
    seen.push_back("child@" + std::to_string(frame()));
    co_await nextFrame();
    seen.push_back("child-done@" + std::to_string(frame()));
  };
  auto parent = [&]() -> Routine {
    co_await endOfFrame();
    seen.push_back("eof@" + std::to_string(frame()));
    // The child runs at once, within the end of frame 1, up to its own wait. When it finishes in
    // frame 2 the parent goes on in that same frame, so nesting costs no extra frame.
    co_await child();
    seen.push_back("parent@" + std::to_string(frame()));
  };
  host().startRoutine(parent());
  stepFrames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"eof@1", "child@1", "child-done@2", "parent@2"}));
}

TEST_F(Routines, DeactivatingTheHostStopsItsRoutinesButDisablingDoesNot) {
  int ticks = 0;
  auto r = [&]() -> Routine {
    for (;;) {
      co_await nextFrame();
      ++ticks;
    }
  };
  auto h = host().startRoutine(r());
  host().setEnabled(false);
  stepFrames(2);
  EXPECT_EQ(ticks, 2) << "a disabled host keeps its routines";
  // Deactivating the object stops the routine for good: activating it again below does not resume
  // it, and ticks stays at 2.
  host().object().setActive(false);
  EXPECT_FALSE(h.running());
  host().object().setActive(true);
  stepFrames(2);
  EXPECT_EQ(ticks, 2) << "a stopped routine never resumes";
}

TEST_F(Routines, StopsFromInside) {
  struct Case {
    const char* name;
    std::function<void(Host&, RoutineHandle&)> stop;
  };
  std::vector<Case> cases = {
      {"stop itself", [](Host& h, RoutineHandle& self) { h.stopRoutine(self); }},
      {"stopAll on its host", [](Host& h, RoutineHandle&) { h.stopAllRoutines(); }},
      {"deactivate its host", [](Host& h, RoutineHandle&) { h.object().setActive(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& h = host();
    // The "deactivate its host" case leaves the shared host inactive, and a start on an inactive
    // host is refused, so every case switches it on first.
    h.object().setActive(true);
    bool sawStopped = false;
    bool reachedEnd = false;
    RoutineHandle self;
    auto r = [&]() -> Routine {
      // Waiting first lets startRoutine return, so self is assigned before the stop function uses
      // it.
      co_await nextFrame();
      c.stop(h, self);
      // A stop does not cut off code that is already running. The body continues to its next
      // co_await, and routineStopped() tells it meanwhile that it has been stopped.
      sawStopped = routineStopped();
      // The stopped routine never returns from this wait, so reachedEnd stays false.
      co_await nextFrame();
      reachedEnd = true;
    };
    self = h.startRoutine(r());
    stepFrames(3);
    EXPECT_TRUE(sawStopped);
    EXPECT_FALSE(reachedEnd);
    EXPECT_FALSE(self.running());
  }
}

TEST_F(Routines, RefusedOnAnInactiveHost) {
  auto& h = host();
  h.object().setActive(false);
  bool ran = false;
  auto r = [&]() -> Routine {
    ran = true;
    co_return;
  };
  // A refused start still returns a handle, one that is not running. The body is never entered,
  // not even up to its first wait.
  EXPECT_FALSE(h.startRoutine(r()).running());
  EXPECT_FALSE(ran);
  EXPECT_EQ(log().count(LogLevel::Warning, "not active"), 1);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  int other = 0;
  auto bad = [&]() -> Routine {
    co_await nextFrame();
    // Thrown on a resume in frame 1, not inside startRoutine. The good routine, started later,
    // still ticks in frames 1, 2 and 3.
    throw std::runtime_error("boom");
  };
  auto good = [&]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await nextFrame();
      ++other;
    }
  };
  auto hb = host().startRoutine(bad());
  host().startRoutine(good());
  stepFrames(3);
  EXPECT_EQ(other, 3);
  EXPECT_FALSE(hb.running());
  EXPECT_EQ(log().expect(LogLevel::Exception, "boom"), 1);
}

TEST_F(Routines, ResumeInTheOrderWaitsBegan) {
  std::vector<int> order;
  auto r = [&](int id, int firstWaitFrames) -> Routine {
    for (int i = 0; i < firstWaitFrames; ++i) co_await nextFrame();
    // Routine 2 begins this wait in frame 0 and is due in frame 1. Routine 1 first spends frame 1
    // on nextFrame and is due in frame 2, so 2 is recorded before 1 although it started later.
    co_await seconds(0);
    order.push_back(id);
  };
  host().startRoutine(r(1, 1));  // its second wait begins in frame 1
  host().startRoutine(r(2, 0));  // waits from frame 0
  stepFrames(3);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(Routines, AwaitingAHandleResumesWhenItEndsOrIsStopped) {
  std::vector<std::string> seen;
  auto worker = [&]() -> Routine {
    co_await nextFrame();
    co_await nextFrame();
  };
  auto forever = [&]() -> Routine {
    for (;;) co_await nextFrame();
  };
  RoutineHandle w = host().startRoutine(worker());
  RoutineHandle f = host().startRoutine(forever());
  auto waiter = [&](RoutineHandle target, std::string name) -> Routine {
    // Awaiting a handle yields true if the target ran to its end and false if it was stopped.
    // Target and name are parameters, so they are kept in the routine's frame across the wait.
    bool byItself = co_await target;
    seen.push_back(name + (byItself ? ":ended" : ":stopped") + "@" + std::to_string(frame()));
  };
  host().startRoutine(waiter(w, "w"));
  host().startRoutine(waiter(f, "f"));
  stepFrames(2);
  // The waiter resumes inside this call: its note is there at frame 2 without another step.
  host().stopRoutine(f);
  EXPECT_EQ(seen, (std::vector<std::string>{"w:ended@2", "f:stopped@2"}));
}

TEST_F(Routines, HostDestroyedByItsOwnRoutine) {
  bool after = false;
  auto r = [&]() -> Routine {
    co_await nextFrame();
    // Destroys the host from within its own routine. The body must still be able to run on,
    // reading routineStopped() and writing its captures.
    destroyImmediate(host().object());
    after = routineStopped();
  };
  host().startRoutine(r());
  step();
  EXPECT_TRUE(after);
  host_ = nullptr;
}

}  // namespace

#include "engine/tween/Tween.h"

namespace {
using namespace engine;

// At a fixed delta, seconds(n·dt) resumes exactly n frames later also for long waits, and a tween
// of the same length completes in the same frame.
TEST_F(Routines, LongWaitsAtAFixedDeltaAreFrameExact) {
  struct Case {
    float dt;
    int n;
  };
  for (Case c : {Case{1.f / 60, 1921}, Case{0.1f, 321}, Case{1.f / 60, 3000}}) {
    SCOPED_TRACE(c.n);
    // One multiplication, rounded once, whereas time passes in thousands of single steps. Rounding
    // errors added up over those steps could move the end by a frame, which the exact comparisons
    // below would show.
    const float length = static_cast<float>(c.n) * c.dt;
    std::int64_t start = frame(), resumed = -1, tweenDone = -1;
    auto r = [&]() -> Routine {
      co_await seconds(length);
      resumed = frame() - start;
    };
    host().startRoutine(r());
    float v = 0;
    tween::to([&] { return v; }, [&](float x) { v = x; }, 1.f, length).onComplete([&] {
      tweenDone = frame() - start;
    });
    // Allows two frames beyond n, so a wait that ends slightly late is reported with its actual
    // frame instead of -1.
    for (int i = 0; i < c.n + 2 && (resumed < 0 || tweenDone < 0); ++i) step(c.dt);
    EXPECT_EQ(resumed, c.n);
    EXPECT_EQ(tweenDone, c.n);
  }
}

}  // namespace
