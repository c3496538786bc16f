// Start-up sequence, singletons, deferred calls and runners.
#include <gtest/gtest.h>

#include <stdexcept>
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/AsyncRunner.h"
#include "core/DelayedInvoker.h"
#include "core/InitScript.h"
#include "core/RunnerQueue.h"
#include "core/SceneObjectExtensions.h"
#include "core/TransformExtensions.h"
#include "core/Singleton.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Fixture.h"
#include "ui/Device.h"

namespace {
using namespace game;
using engine::SceneObject;

// Shared by the modules and by lambdas that capture nothing, so it has to live outside the
// fixture. It outlasts a single test, which is why SetUp() clears it.
std::vector<std::string> calls;
// Stamps an entry with the current frame, as in "a.init@1", so one comparison checks both order
// and timing.
std::string at(const std::string& what) { return what + "@" + std::to_string(engine::Time::frameCount()); }

struct RecordingModule : IStartupModule {
  explicit RecordingModule(std::string n) : name(std::move(n)) {}
  std::string name;
  void init() override { calls.push_back(at(name + ".init")); }
  void lateInit() override { calls.push_back(at(name + ".lateInit")); }
};

class Startup : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    calls.clear();
  }
  // The table's lambdas capture `this` and hand out pointers to these members, so a table must not
  // be used after its fixture is gone.
  RecordingModule a{"a"}, b{"b"};
  StartupTable recordingTable() {
    StartupTable t;
    t.dataStores = {[] { calls.push_back(at("store1")); }, [] { calls.push_back(at("store2")); }};
    t.modules = {[this] { return &a; }, [this] { return &b; }};
    t.lateSteps = {[] { calls.push_back(at("late")); }};
    // Analytics records its call before throwing, so the list shows that it was tried. Any test
    // that runs this table to the end also finds one logged exception.
    t.thirdParties = {{"cloud", [] { calls.push_back(at("cloud")); }},
                      {"analytics", [] {
                         calls.push_back(at("analytics"));
                         throw std::runtime_error("offline");
                       }}};
    return t;
  }
};

// Stores and module init() share the creation frame. The next frame runs the late steps, then
// lateInit() in module order, then the first third party. Third parties take one frame each, and
// queued callbacks do not wait for the last: they run in frame 3 ahead of analytics.
TEST_F(Startup, TimelineOverThreeFrames) {
  // The table has to be replaced before the first frame, because the init script comes to life
  // during that step.
  InitScript::overrideStartupTable(recordingTable());
  step();  // frame 1: the init script is created between frames 1 and 2
  InitScript* init = InitScript::instance();
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
  EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Device::screenWidth(), 1080) << "the screen model is computed";
  init->waitForInitializationComplete([&] { calls.push_back(at("callback1")); });
  init->waitForInitializationComplete(nullptr);  // queued and skipped
  init->waitForInitializationComplete([&] {
    calls.push_back(at("callback2"));
    init->waitForInitializationComplete([&] { calls.push_back(at("nested")); });
  });
  stepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"store1@1", "store2@1", "a.init@1", "b.init@1", "late@2", "a.lateInit@2",
                                             "b.lateInit@2", "cloud@2", "callback1@3", "callback2@3", "nested@3",
                                             "analytics@3"}));
  EXPECT_TRUE(init->isInitializationComplete());
  // The exception is caught and logged under the name of the third party, and initialization still
  // counts as complete.
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "start of analytics failed: offline"), 1);
  // After completion there is no queue to wait in: the callback runs inside the call, with no
  // step() needed.
  bool ranAtOnce = false;
  init->waitForInitializationComplete([&] { ranAtOnce = true; });
  EXPECT_TRUE(ranAtOnce);
  EXPECT_TRUE(init->object().scene()->isKeptScene());
}

TEST_F(Startup, AFailingQueuedCallbackSparesTheOthers) {
  InitScript::overrideStartupTable(recordingTable());
  // Asking for the instance before any frame creates it at frame 0. Everything happens one frame
  // earlier than in the timeline test, so the callbacks run at frame 2.
  InitScript* init = InitScript::instance();
  init->waitForInitializationComplete([] { throw std::runtime_error("callback broke"); });
  init->waitForInitializationComplete([] { calls.push_back(at("after")); });
  stepFrames(3);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "after@2"), calls.end());
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "callback broke"), 1);
  // This failure comes with the recording table and is not the subject here, so its count is left
  // unchecked.
  log().expect(engine::LogLevel::Exception, "start of analytics failed");
  EXPECT_TRUE(init->isInitializationComplete());
}

// Unlike a failing third party or callback, a throwing init() stops the sequence: b is never
// initialized, no late step runs and initialization never completes.
TEST_F(Startup, AFailingModuleEndsStartUpThere) {
  struct Failing : IStartupModule {
    void init() override { throw std::runtime_error("corrupt"); }
    void lateInit() override { calls.push_back("never"); }
  };
  // Static, so that the lambda can return its address without a capture.
  static Failing failing;
  StartupTable t = recordingTable();
  // Position 1 lies between a and b, which shows that a module before the failure has run and one
  // after it has not.
  t.modules.insert(t.modules.begin() + 1, [] { return &failing; });
  InitScript::overrideStartupTable(t);
  InitScript* init = InitScript::instance();
  // The normal sequence is over by frame 2 when it starts at 0. Four frames make sure that missing
  // entries are really absent, not just late.
  stepFrames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"store1@0", "store2@0", "a.init@0"}));
  EXPECT_FALSE(init->isInitializationComplete());
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "corrupt"), 1);
}

// Counts the initOnce() runs of each object. The override calls the base version first, so the
// base set-up is kept.
struct Manager : SingletonBehaviour<Manager> {
  int initOnceCalls = 0;

 protected:
  void initOnce() override {
    SingletonBehaviour::initOnce();
    ++initOnceCalls;
  }
};

TEST_F(Startup, SceneSingletonsFoundCreatedAndDeduplicated) {
  // The only object is inactive: instance creates a new one named after the class.
  auto hidden = SceneObject::create("hidden");
  hidden->setActive(false);
  hidden->addComponent<Manager>();
  Manager* m = Manager::instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->object().name(), "Manager");
  EXPECT_FALSE(m->isPersistence);
  EXPECT_EQ(m->initOnceCalls, 1);
  EXPECT_EQ(Manager::instance(), m);

  // A second one is destroyed at once, with its whole object.
  auto dup = SceneObject::create("dup");
  auto child = SceneObject::create("child", &dup->transform());
  // The duplicate is destroyed inside this call, so the returned reference is already dead and
  // must not be kept. No step() is needed before the handles test false.
  dup->addComponent<Manager>();
  EXPECT_FALSE(dup);
  EXPECT_FALSE(child);
  EXPECT_EQ(Manager::instance(), m);

  // Once destroyed, the next lookup creates another.
  engine::destroyImmediate(m->object());
  Manager* again = Manager::instance();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->initOnceCalls, 1);
}

// Counts constructions, as matching addresses alone would not reveal an extra object built and
// thrown away.
struct Counter {
  static inline int constructed = 0;
  Counter() { ++constructed; }
};

TEST_F(Startup, PlainSingletonIsBuiltOnce) {
  Counter::constructed = 0;
  Counter& a = Singleton<Counter>::instance();
  Counter& b = Singleton<Counter>::instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Counter::constructed, 1);
}

// An empty behaviour that serves as the owner of delayed calls.
struct Host : engine::Behaviour {};

TEST_F(Startup, InvokeDelayedTimingAndHostLife) {
  auto& host = SceneObject::create("host")->addComponent<Host>();
  std::vector<std::string> seen;
  SceneObjectExtensions::invokeDelayed(host, 0, [&] { seen.push_back(at("zero")); });
  SceneObjectExtensions::invokeDelayed(host, 0.5f, [&] { seen.push_back(at("half")); });
  EXPECT_TRUE(seen.empty()) << "never inside the call";
  // Set after both calls were queued, yet it slows them: the wait adds up scaled time frame by
  // frame. Each 1/60 s frame counts as 1/120 s, so 0.5 s takes 60 frames, and the 61st is spare.
  engine::Time::setTimeScale(0.5f);
  stepFrames(61, 1.f / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"zero@1", "half@60"})) << "0.5 s at half speed takes 1 s";

  auto& other = SceneObject::create("other")->addComponent<Host>();
  bool called = false;
  SceneObjectExtensions::invokeDelayed(other, 0.1f, [&] { called = true; });
  other.object().setActive(false);
  other.object().setActive(true);
  // At half speed 0.1 s needs about 12 frames, so 30 would be plenty if the call were still
  // pending.
  stepFrames(30);
  EXPECT_FALSE(called) << "a host switched off during the wait drops the call for good";
}

// Builds a step that logs "<name>.run". With `keep` it hands its completion to the test and stays
// in progress until the test calls it; without, it completes inside its own run. `log` is held by
// reference and must outlive the step. A predicate returning false makes the queue pass over the
// step.
std::shared_ptr<AsyncRunner> makeStep(std::vector<std::string>& log, std::string name,
                                  std::function<void()>* keep = nullptr, TzCallback<bool> predicate = nullptr) {
  return std::make_shared<AsyncRunner>(
      [&log, name, keep](std::function<void()> done) {
        log.push_back(name + ".run");
        if (keep)
          *keep = std::move(done);
        else
          done();
      },
      std::move(predicate));
}

TEST_F(Startup, RunnerQueueRunsOneAfterAnother) {
  std::vector<std::string> seen;
  RunnerQueue q(0);
  int drained = 0;
  q.setOnComplete([&] { ++drained; }, false);
  std::function<void()> finishA, finishB;
  // An idle queue starts the step inside enqueue(). A running step still counts, hence the count
  // of 1.
  q.enqueue(makeStep(seen, "A", &finishA));
  EXPECT_EQ(q.count(), 1);
  q.enqueue(makeStep(seen, "B", &finishB));
  q.enqueue(makeStep(seen, "skipped", nullptr, [] { return false; }));
  q.enqueue(makeStep(seen, "C"));
  EXPECT_EQ(seen, (std::vector<std::string>{"A.run"}));
  finishA();
  EXPECT_EQ(seen, (std::vector<std::string>{"A.run", "B.run"}));
  EXPECT_EQ(drained, 0);
  // One call does a lot here: it ends B, passes over the step whose predicate is false, runs C,
  // which completes at once, and then reports the queue empty.
  finishB();
  EXPECT_EQ(seen, (std::vector<std::string>{"A.run", "B.run", "C.run"}));
  EXPECT_EQ(drained, 1);
  EXPECT_EQ(q.count(), 0);
  q.enqueue(makeStep(seen, "D"));
  EXPECT_EQ(drained, 2) << "a queue that is not one-time calls back after every drain";

  RunnerQueue once(0);
  int onceDrained = 0;
  once.setOnComplete([&] { ++onceDrained; }, true);
  // E drains the queue and uses up the one-time callback, so the drain after F is silent.
  once.enqueue(makeStep(seen, "E"));
  once.enqueue(makeStep(seen, "F"));
  EXPECT_EQ(onceDrained, 1);
}

TEST_F(Startup, AThrowingStepStaysInProgressAndSparesWhoCompletedTheLastOne) {
  std::vector<std::string> seen;
  RunnerQueue q(0);
  std::function<void()> finishA;
  q.enqueue(makeStep(seen, "A", &finishA));
  // Throws without ever calling its completion, so nothing can move the queue past it.
  q.enqueue(std::make_shared<AsyncRunner>([](std::function<void()>) { throw std::runtime_error("broken step"); }));
  q.enqueue(makeStep(seen, "C"));
  bool callerWentOn = false;
  // The broken step starts inside finishA(). Its exception must be logged by the queue and not
  // thrown at whoever completed A, who had no part in it.
  EXPECT_NO_THROW({
    finishA();
    callerWentOn = true;
  });
  EXPECT_TRUE(callerWentOn);
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "broken step"), 1);
  // The two are the broken step and C, which waits behind it and never runs.
  EXPECT_EQ(q.count(), 2) << "the failed step stays as the one in progress";
  EXPECT_EQ(seen, std::vector<std::string>{"A.run"});

  RunnerQueue once(0);
  int drained = 0;
  once.setOnComplete(
      [&] {
        ++drained;
        throw std::runtime_error("on-empty failed");
      },
      true);
  EXPECT_NO_THROW(once.enqueue(makeStep(seen, "D")));
  // Drains the queue a second time; a callback still registered would raise `drained` to 2.
  once.enqueue(makeStep(seen, "E"));
  EXPECT_EQ(drained, 1) << "a one-time callback is forgotten even when it threw";
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "on-empty failed"), 1);
}

// Completions handed to running steps name their queue, so a queue is never copied or moved.
static_assert(!std::is_copy_constructible_v<RunnerQueue> && !std::is_move_constructible_v<RunnerQueue>);
static_assert(!std::is_copy_assignable_v<RunnerQueue> && !std::is_move_assignable_v<RunnerQueue>);

TEST_F(Startup, TimedRunnerCompletesNextFrameAtTheEarliest) {
  InitScript::overrideStartupTable({});
  // The result is unused: the call brings the init script into the scene before the timer starts.
  InitScript::instance();
  bool done = false;
  TimedRunner r(0);
  // Even a wait of 0 does not complete inside start(), so a caller can rely on its own code
  // finishing first.
  r.start([&] { done = true; });
  EXPECT_FALSE(done);
  step();
  EXPECT_TRUE(done);
}

TEST_F(Startup, DelayedInvokerRestartsOnEnableAndStandsStillAtScaleZero) {
  auto o = SceneObject::create("inv");
  // Delay and callback are set while the object is off, because the wait begins when it is
  // switched on.
  o->setActive(false);
  auto& inv = o->addComponent<DelayedInvoker>();
  int calls = 0;
  inv.delay = 0.5f;
  inv.callback = [&] { ++calls; };
  o->setActive(true);
  stepFrames(20);
  o->setActive(false);  // cancels
  o->setActive(true);   // a fresh full wait
  // At 1/60 s a frame, 0.5 s takes 30 frames. Had the 20 frames before the restart counted, the
  // callback would have come long before this point.
  stepFrames(29);
  EXPECT_EQ(calls, 0);
  engine::Time::setTimeScale(0);
  // At scale 0 these 60 frames add nothing to the wait, nor do they reset it: 3 more frames at
  // normal speed complete it.
  stepFrames(60);
  EXPECT_EQ(calls, 0);
  engine::Time::setTimeScale(1);
  stepFrames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace

#include "engine/ui/Text.h"
#include "engine/world/WorldText.h"

namespace {
using namespace game;

TEST_F(Startup, TextHelpersFindTheFirstTextBelow) {
  auto root = engine::SceneObject::create("root");
  auto hidden = engine::SceneObject::create("hidden", &root->transform());
  // The first child is switched off, so the search below the root has to pass over it and reach
  // the second.
  hidden->setActive(false);
  hidden->addComponent<engine::WorldText>();
  auto shown = engine::SceneObject::create("shown", &root->transform());
  auto& world = shown->addComponent<engine::WorldText>();
  SceneObjectExtensions::trySetText(*root, "12");
  EXPECT_EQ(world.text(), "12");
  SceneObjectExtensions::trySetTextUi(*root, "ignored");  // no UI text: nothing happens

  // The object's own text is set even while the object is switched off (filled before showing).
  auto label = engine::SceneObject::createUi("label");
  // The label carries both kinds of text, so the different values show that each helper writes
  // only to its own kind.
  auto& ui = label->addComponent<engine::Text>();
  auto& own = label->addComponent<engine::WorldText>();
  label->setActive(false);
  SceneObjectExtensions::trySetTextUi(*label, "7");
  SceneObjectExtensions::trySetText(*label, "8");
  EXPECT_EQ(ui.text(), "7");
  EXPECT_EQ(own.text(), "8");

  EXPECT_EQ(SceneObjectExtensions::FirstCharToUpper(std::string("a")), "A");
  EXPECT_EQ(SceneObjectExtensions::FirstCharToUpper(std::nullopt), std::nullopt);
  // Only z is checked, as the one coordinate that does not depend on chance.
  EXPECT_EQ(SceneObjectExtensions::getRandomOffsetPosition(2, 5).z, 0);
}

TEST_F(Startup, ClearAllChildrenWaitsForTheEndOfTheFrame) {
  auto root = engine::SceneObject::create("root");
  for (int i = 0; i < 3; ++i) engine::SceneObject::create("c", &root->transform());
  TransformExtensions::clearAllChildren(root->transform());
  // The children are only marked for destruction, so code that counts or walks them in the same
  // frame still meets all three.
  EXPECT_EQ(root->transform().childCount(), 3);
  step();
  EXPECT_EQ(root->transform().childCount(), 0);
}

}  // namespace
