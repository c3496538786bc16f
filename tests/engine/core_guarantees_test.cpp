// Core edge cases: routine waits begun in every phase, pending hosts, stops of nested routines,
// fixed-delta waits, pending components and children, contained throws from each callback kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;

struct Host : Behaviour {};

// Runs one action in a chosen phase, after the engine's own work of that phase.
struct PhaseHook : Module {
  Phase when = Phase::Time;
  std::function<void()> action;
  void phase(Phase p) override {
    if (action && p == when) {
      auto a = std::move(action);
      action = nullptr;
      a();
    }
  }
};

constexpr Phase AllPhases[] = {Phase::Time,      Phase::AppEvents, Phase::Dispatch,  Phase::Input,
                               Phase::Triggers,  Phase::Start,     Phase::Update,    Phase::Routines,
                               Phase::Tweens,    Phase::LateUpdate, Phase::Animation, Phase::Destroys,
                               Phase::SceneLoad, Phase::Render,    Phase::EndOfFrame, Phase::Commit};

class CoreGuarantees : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    hook_ = &engine().install(std::make_unique<PhaseHook>(),
                              {Phase::Time, Phase::AppEvents, Phase::Dispatch, Phase::Input, Phase::Triggers,
                               Phase::Start, Phase::Update, Phase::Routines, Phase::Tweens, Phase::LateUpdate,
                               Phase::Animation, Phase::Destroys, Phase::SceneLoad, Phase::Render,
                               Phase::EndOfFrame, Phase::Commit});
  }
  void at(Phase p, std::function<void()> a) {
    hook_->when = p;
    hook_->action = std::move(a);
  }
  Host& newHost(const char* name = "host") { return SceneObject::create(name)->addComponent<Host>(); }
  PhaseHook* hook_ = nullptr;
};

int phaseNumber(Phase p) { return static_cast<int>(p); }

struct DoneWait : CustomWait {
  bool keepWaiting() override { return false; }
};
CustomWait& doneWait() {
  static DoneWait w;
  return w;
}

// Each wait kind begun in each phase of frame k: the frame (relative to k) and phase of its resume.
TEST_F(CoreGuarantees, WaitsBegunInEachPhaseResumeInTheirFrameAndPhase) {
  const float dt = 1.f / 60;
  struct Kind {
    const char* name;
    std::function<detail::WaitAwaiter()> wait;
    // frames after k and phase of the resume, by the phase the wait began in
    std::function<std::pair<int, Phase>(Phase)> expected;
  };
  const std::vector<Kind> kinds = {
      {"nextFrame", [] { return nextFrame(); }, [](Phase) { return std::pair{1, Phase::Routines}; }},
      {"seconds(0)", [] { return seconds(0); }, [](Phase) { return std::pair{1, Phase::Routines}; }},
      {"seconds(3 dt)", [dt] { return seconds(3 * dt); }, [](Phase) { return std::pair{3, Phase::Routines}; }},
      {"secondsRealtime(2 dt)", [dt] { return secondsRealtime(2 * dt); },
       [](Phase) { return std::pair{2, Phase::Routines}; }},
      {"until(true)", [] { return until([] { return true; }); },
       [](Phase) { return std::pair{1, Phase::Routines}; }},
      {"wait(custom)", [] { return wait(doneWait()); }, [](Phase) { return std::pair{1, Phase::Routines}; }},
      {"endOfFrame", [] { return endOfFrame(); },
       [](Phase p) { return std::pair{p < Phase::EndOfFrame ? 0 : 1, Phase::EndOfFrame}; }},
  };
  Host& host = newHost();
  for (const Kind& kind : kinds)
    for (Phase begun : AllPhases) {
      SCOPED_TRACE(std::string(kind.name) + " begun in phase " + std::to_string(phaseNumber(begun)));
      std::int64_t k = -1;
      std::int64_t resumedFrame = -1;
      Phase resumedPhase = Phase::Time;
      auto r = [&]() -> Routine {
        k = Time::frameCount();
        co_await kind.wait();
        resumedFrame = Time::frameCount();
        resumedPhase = Engine::current().phase();
      };
      at(begun, [&] { host.startRoutine(r()); });
      for (int i = 0; i < 8 && resumedFrame < 0; ++i) step(dt);
      auto [frames, phase] = kind.expected(begun);
      EXPECT_EQ(resumedFrame - k, frames);
      EXPECT_EQ(phaseNumber(resumedPhase), phaseNumber(phase));
      host.stopAllRoutines();
    }
}

// Waits of different kinds that end in the same frame resume in the order they began.
TEST_F(CoreGuarantees, ReadyRoutinesOfEveryKindResumeInTheOrderTheirWaitsBegan) {
  const float dt = 1.f / 60;
  const std::vector<std::function<detail::WaitAwaiter()>> waits = {
      [dt] { return seconds(dt); },         [] { return until([] { return true; }); },
      [] { return nextFrame(); },           [dt] { return secondsRealtime(dt); },
      [] { return wait(doneWait()); },
  };
  Host& host = newHost();
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "in order");
    std::vector<int> order;
    auto r = [&](int id) -> Routine {
      co_await waits[static_cast<std::size_t>(id)]();
      order.push_back(id);
    };
    std::vector<int> begun;
    for (int i = 0; i < static_cast<int>(waits.size()); ++i) begun.push_back(reversed ? 4 - i : i);
    for (int id : begun) host.startRoutine(r(id));
    step(dt);
    EXPECT_EQ(order, begun);
  }
}

// Scaled waits follow the time scale; unscaled ones do not. Started between frames.
TEST_F(CoreGuarantees, ScaledWaitsByTimeScale) {
  const float dt = 1.f / 60;
  struct Case {
    const char* name;
    float scale;
    bool realtime;
    int expectedFrames;  // -1: still waiting after 30 frames
  };
  const Case cases[] = {
      {"seconds at 1", 1, false, 4},    {"seconds at 0.5", 0.5f, false, 8}, {"seconds at 0", 0, false, -1},
      {"realtime at 1", 1, true, 4},    {"realtime at 0.5", 0.5f, true, 4}, {"realtime at 0", 0, true, 4},
  };
  Host& host = newHost();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::setTimeScale(c.scale);
    step(dt);
    const std::int64_t k = Time::frameCount();
    std::int64_t resumed = -1;
    auto r = [&]() -> Routine {
      co_await (c.realtime ? secondsRealtime(4 * dt) : seconds(4 * dt));
      resumed = Time::frameCount() - k;
    };
    host.startRoutine(r());
    for (int i = 0; i < 30 && resumed < 0; ++i) step(dt);
    EXPECT_EQ(resumed, c.expectedFrames);
    host.stopAllRoutines();
  }
  Time::setTimeScale(1);
}

// At a fixed delta, seconds(n dt) resumes exactly n frames after the wait began.
TEST_F(CoreGuarantees, FixedDeltaSecondsAreExact) {
  const float deltas[] = {1.f / 60, 1.f / 30, 1.f / 50, 0.1f, 0.02f, 1.f / 144};
  const int counts[] = {1, 2, 3, 7, 10, 45, 61, 100};
  Host& host = newHost();
  for (float dt : deltas) {
    step(dt * 0.37f);  // an odd total before the waits begin
    const std::int64_t k = Time::frameCount();
    std::vector<int> resumed(std::size(counts), -1);
    auto r = [&](std::size_t i) -> Routine {  // i is copied into the routine's frame
      co_await seconds(static_cast<float>(counts[i]) * dt);
      resumed[i] = static_cast<int>(Time::frameCount() - k);
    };
    for (std::size_t i = 0; i < std::size(counts); ++i) host.startRoutine(r(i));
    stepFrames(110, dt);
    for (std::size_t i = 0; i < std::size(counts); ++i)
      EXPECT_EQ(resumed[i], counts[i]) << "dt " << dt << " n " << counts[i];
  }
}

// A routine whose host is pending (destroyed, not yet torn down) is not resumed again.
TEST_F(CoreGuarantees, PendingHostsGetNoRoutineResumes) {
  struct Case {
    const char* name;
    bool atEndOfFrame;                      // the routine waits on endOfFrame, else nextFrame
    Phase destroyIn;                        // the phase the destroy is requested in
    std::function<void(Host&)> destroyIt;
  };
  const Case cases[] = {
      {"object destroyed in update", false, Phase::Update, [](Host& h) { destroy(h.object()); }},
      {"component destroyed in update", false, Phase::Update, [](Host& h) { destroy(h); }},
      {"object destroyed in phase 3", false, Phase::Dispatch, [](Host& h) { destroy(h.object()); }},
      {"object destroyed before end of frame", true, Phase::Render, [](Host& h) { destroy(h.object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host& host = newHost();
    int ticks = 0;
    auto r = [&]() -> Routine {
      for (;;) {
        co_await (c.atEndOfFrame ? endOfFrame() : nextFrame());
        ++ticks;
      }
    };
    host.startRoutine(r());
    step();
    ASSERT_EQ(ticks, 1);
    at(c.destroyIn, [&] { c.destroyIt(host); });
    stepFrames(2);
    EXPECT_EQ(ticks, 1);
  }
}

// Stopping a routine destroys its frames, and those of the child it awaits, inside the call.
TEST_F(CoreGuarantees, StoppingAParentDestroysTheAwaitedChildAtOnce) {
  struct Marker {
    std::vector<std::string>* out;
    const char* name;
    ~Marker() { out->push_back(name); }
  };
  struct Case {
    const char* name;
    std::function<void(Host&, const RoutineHandle&)> stop;
  };
  const Case cases[] = {
      {"stopRoutine", [](Host& h, const RoutineHandle& r) { h.stopRoutine(r); }},
      {"stopAllRoutines", [](Host& h, const RoutineHandle&) { h.stopAllRoutines(); }},
      {"host deactivated", [](Host& h, const RoutineHandle&) { h.object().setActive(false); }},
      {"host destroyed at once", [](Host& h, const RoutineHandle&) { destroyImmediate(h); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host& host = newHost();
    std::vector<std::string> gone;
    bool childResumed = false;
    bool parentResumed = false;
    auto grand = [&]() -> Routine {
      Marker m{&gone, "child"};
      co_await nextFrame();
      co_await nextFrame();
      childResumed = true;
    };
    auto outer = [&]() -> Routine {
      Marker m{&gone, "parent"};
      co_await grand();
      parentResumed = true;
    };
    RoutineHandle h2 = host.startRoutine(outer());
    step();
    c.stop(host, h2);
    EXPECT_EQ(gone, (std::vector<std::string>{"child", "parent"}));
    EXPECT_FALSE(h2.running());
    stepFrames(3);
    EXPECT_FALSE(childResumed);
    EXPECT_FALSE(parentResumed);
  }
}

// A destroyed component is skipped by searches until its teardown, like a destroyed object.
TEST_F(CoreGuarantees, PendingComponentsAreSkippedBySearches) {
  auto o = SceneObject::create("o");
  Host& first = o->addComponent<Host>();
  Ref<Host> firstRef(first);
  destroy(first);
  EXPECT_TRUE(firstRef) << "valid until phase 12";
  EXPECT_EQ(o->getComponent<Host>(), nullptr);
  EXPECT_EQ(findObjectOfType<Host>(), nullptr);
  Host& second = o->addUniqueComponent<Host>();
  EXPECT_NE(&second, &first);
  std::vector<Host*> all;
  o->getComponents<Host>(all);
  EXPECT_EQ(all, std::vector<Host*>{&second});
  step();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(o->getComponent<Host>(), &second);
}

// Components of a destroyed object can still be found from its own teardown hooks.
TEST_F(CoreGuarantees, TeardownHooksStillFindTheirSiblings) {
  struct Other : Behaviour {};
  static bool foundInDisable, foundInDestroy;
  struct Looker : Behaviour {
    void onDisable() override { foundInDisable = getComponent<Other>() != nullptr; }
    void onDestroy() override { foundInDestroy = getComponent<Other>() != nullptr; }
  };
  foundInDisable = foundInDestroy = false;
  auto o = SceneObject::create("o");
  o->addComponent<Other>();
  o->addComponent<Looker>();
  destroy(*o);
  EXPECT_NE(o->getComponent<Other>(), nullptr) << "a pending object's own components are still there";
  step();
  EXPECT_TRUE(foundInDisable);
  EXPECT_TRUE(foundInDestroy);
}

// A child made under a pending parent belongs to the pending subtree: no start, no update.
TEST_F(CoreGuarantees, ChildrenMadeUnderAPendingParentGetNoFrameCalls) {
  struct Counter : Behaviour {
    int starts = 0, updates = 0;
    void start() override { ++starts; }
    void update() override { ++updates; }
  };
  auto p = SceneObject::create("p");
  destroy(*p);
  auto c = SceneObject::create("c", &p->transform());
  Counter& counter = c->addComponent<Counter>();
  EXPECT_TRUE(c->isPending());
  EXPECT_EQ(p->transform().find("c"), nullptr);
  auto moved = SceneObject::create("moved");
  Counter& movedCounter = moved->addComponent<Counter>();
  moved->transform().setParent(&p->transform());
  EXPECT_TRUE(moved->isPending()) << "moved into a pending subtree";
  Ref<Counter> ref(counter), movedRef(movedCounter);
  int starts = -1, updates = -1;
  at(Phase::Animation, [&] {
    starts = counter.starts + movedCounter.starts;
    updates = counter.updates + movedCounter.updates;
  });
  step();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(movedRef);
}

// setParent that would change the activation of a subtree being walked is refused; one that
// keeps it is allowed. Parenting under another scene's object moves the subtree there.
TEST_F(CoreGuarantees, SetParentDuringAWalkAndAcrossScenes) {
  struct Mover : Behaviour {
    Transform* target = nullptr;
    Transform* to = nullptr;
    void awake() override { target->setParent(to); }
  };
  auto off = SceneObject::create("off");
  off->setActive(false);
  auto on = SceneObject::create("on");
  auto root = SceneObject::create("root");
  root->setActive(false);
  auto a = SceneObject::create("a", &root->transform());
  auto b = SceneObject::create("b", &root->transform());
  Mover& m = b->addComponent<Mover>();
  m.target = &a->transform();  // walked already: moving it under an inactive parent would deactivate it
  m.to = &off->transform();
  root->setActive(true);
  EXPECT_EQ(log().expect(LogLevel::Error, "refused"), 1);
  EXPECT_EQ(a->transform().parent(), &root->transform());
  EXPECT_TRUE(a->activeInHierarchy());

  auto c = SceneObject::create("c", &root->transform());
  c->setActive(false);
  Mover& m2 = c->addComponent<Mover>();
  auto d = SceneObject::create("d", &root->transform());
  m2.target = &d->transform();
  m2.to = &on->transform();  // active to active: no activation change
  c->setActive(true);
  EXPECT_EQ(d->transform().parent(), &on->transform());

  SceneManager::registerScene("Other", [](Scene&) { SceneObject::create("otherRoot"); });
  SceneManager::loadScene("Other", LoadMode::Additive);
  step();
  SceneObject* otherRoot = findObject("otherRoot");
  ASSERT_NE(otherRoot, nullptr);
  auto grandChild = SceneObject::create("gc", &b->transform());
  b->transform().setParent(&otherRoot->transform());
  EXPECT_EQ(b->scene(), otherRoot->scene());
  EXPECT_EQ(grandChild->scene(), otherRoot->scene());
  EXPECT_EQ(findObject("otherRoot/b/gc"), grandChild.get());
}

// awake and onEnable run inside the setParent that first makes an object active in the hierarchy,
// whether or not the behaviour is enabled; setParent under an inactive parent deactivates at once.
TEST_F(CoreGuarantees, SetParentRunsTheActivationWalkInsideTheCall) {
  static std::vector<std::string> seen;
  seen.clear();
  struct Noter : Behaviour {
    void awake() override { seen.push_back(object().name() + ".awake"); }
    void onEnable() override { seen.push_back(object().name() + ".onEnable"); }
    void onDisable() override { seen.push_back(object().name() + ".onDisable"); }
  };
  auto off = SceneObject::create("off");
  off->setActive(false);
  auto on = SceneObject::create("on");
  auto a = SceneObject::create("a", &off->transform());
  auto b = SceneObject::create("b", &a->transform());
  a->addComponent<Noter>();
  b->addComponent<Noter>().setEnabled(false);
  EXPECT_TRUE(seen.empty());
  a->transform().setParent(&on->transform());
  EXPECT_EQ(seen, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake"}));
  seen.clear();
  a->transform().setParent(&off->transform());
  EXPECT_EQ(seen, (std::vector<std::string>{"a.onDisable"}));
  EXPECT_FALSE(b->activeInHierarchy());
}

// Euler angles read back per axis in [0, 360) for any input, including values a hair off a turn.
TEST_F(CoreGuarantees, EulerAnglesAlwaysReadBackInRange) {
  auto o = SceneObject::create("t");
  for (float a = -1080.f; a <= 1080.f; a += 0.25f)
    for (float nudge : {0.f, 1e-4f, -1e-4f}) {
      o->transform().setLocalEulerAngles({0, a + nudge, a + nudge});
      Vector3 e = o->transform().localEulerAngles();
      for (float v : {e.x, e.y, e.z}) {
        ASSERT_GE(v, 0.f) << a;
        ASSERT_LT(v, 360.f) << a;
      }
    }
}

// setParent keeps world position, rotation and scale, or the local values, under a moved, rotated
// and scaled parent.
TEST_F(CoreGuarantees, SetParentKeepsWorldRotationAndScaleToo) {
  auto p = SceneObject::create("p");
  p->transform().setPosition({3, -2, 0});
  p->transform().setLocalEulerAngles({0, 0, 30});
  p->transform().setLocalScale({2, 4, 1});
  for (bool worldStays : {true, false}) {
    SCOPED_TRACE(worldStays ? "world stays" : "local stays");
    auto c = SceneObject::create("c");
    c->transform().setPosition({1, 5, 0});
    c->transform().setLocalEulerAngles({0, 0, 50});
    c->transform().setLocalScale({6, 8, 1});
    c->transform().setParent(&p->transform(), worldStays);
    Vector3 pos = worldStays ? c->transform().position() : c->transform().localPosition();
    float rot = (worldStays ? c->transform().eulerAngles() : c->transform().localEulerAngles()).z;
    Vector3 scale = worldStays ? c->transform().lossyScale() : c->transform().localScale();
    EXPECT_NEAR(pos.x, 1, 1e-4);
    EXPECT_NEAR(pos.y, 5, 1e-4);
    EXPECT_NEAR(rot, 50, 1e-3);
    EXPECT_NEAR(scale.x, 6, 1e-4);
    EXPECT_NEAR(scale.y, 8, 1e-4);
  }
}

// A single load tears down every loaded scene in load order, roots in order, leaves the kept scene
// and the time scale alone, then builds the new scene.
TEST_F(CoreGuarantees, SingleLoadTearsDownScenesInLoadOrderAndRootsInOrder) {
  static std::vector<std::string> seen;
  seen.clear();
  struct Noter : Behaviour {
    void onDestroy() override { seen.push_back(object().name()); }
  };
  SceneObject::create("t1")->addComponent<Noter>();
  SceneObject::create("t2")->addComponent<Noter>();
  SceneManager::registerScene("Extra", [](Scene&) {
    SceneObject::create("e1")->addComponent<Noter>();
    SceneObject::create("e2")->addComponent<Noter>();
  });
  SceneManager::registerScene("Next", [](Scene&) { seen.push_back("build Next"); });
  SceneManager::loadScene("Extra", LoadMode::Additive);
  step();
  auto kept = SceneObject::create("kept");
  kept->addComponent<Noter>();
  keepAcrossScenes(*kept);
  Time::setTimeScale(0.25f);
  SceneManager::loadScene("Next");
  step();
  EXPECT_EQ(seen, (std::vector<std::string>{"t1", "t2", "e1", "e2", "build Next"}));
  EXPECT_TRUE(kept);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
  Time::setTimeScale(1);
  ASSERT_EQ(SceneManager::loadedScenes().size(), 1u);
  EXPECT_EQ(SceneManager::activeScene()->name(), "Next");
}

// A throw from each kind of callback is one exception line; the frame goes on.
TEST_F(CoreGuarantees, AThrowFromEachCallbackKindIsContained) {
  struct Thrower : Behaviour {
    std::string which;
    explicit Thrower(std::string w) : which(std::move(w)) {}
    void check(const char* hook) {
      if (which == hook) throw std::runtime_error(std::string("thrown from ") + hook);
    }
    void awake() override { check("awake"); }
    void onEnable() override { check("onEnable"); }
    void start() override { check("start"); }
    void update() override { check("update"); }
    void lateUpdate() override { check("lateUpdate"); }
    void onDisable() override { check("onDisable"); }
    void onDestroy() override { check("onDestroy"); }
  };
  struct After : Behaviour {
    int updates = 0, lateUpdates = 0;
    void update() override { ++updates; }
    void lateUpdate() override { ++lateUpdates; }
  };
  const char* hooks[] = {"awake", "onEnable", "start", "update", "lateUpdate", "onDisable", "onDestroy"};
  for (const char* hook : hooks) {
    SCOPED_TRACE(hook);
    auto o = SceneObject::create("thrower");
    o->addComponent<Thrower>(hook);
    After& after = SceneObject::create("after")->addComponent<After>();
    step();
    EXPECT_EQ(after.updates, 1);
    EXPECT_EQ(after.lateUpdates, 1);
    destroy(*o);
    destroy(after.object());
    step();
    EXPECT_EQ(log().expect(LogLevel::Exception, std::string("thrown from ") + hook), 1);
  }
  // Routine steps, wait conditions and signal listeners.
  Host& host = newHost();
  auto failing = [&]() -> Routine {
    co_await nextFrame();
    throw std::runtime_error("thrown from a routine");
  };
  auto polling = [&]() -> Routine {
    co_await until([]() -> bool { throw std::runtime_error("thrown from a wait condition"); });
  };
  RoutineHandle r1 = host.startRoutine(failing());
  RoutineHandle r2 = host.startRoutine(polling());
  Signal<int> signal;
  int heard = 0;
  signal.add([](int) { throw std::runtime_error("thrown from a listener"); });
  signal.add([&](int v) { heard += v; });
  signal.invoke(2);
  step();
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(r1.running());
  EXPECT_FALSE(r2.running());
  for (const char* text : {"thrown from a routine", "thrown from a wait condition", "thrown from a listener"})
    EXPECT_EQ(log().expect(LogLevel::Exception, text), 1) << text;
}

}  // namespace
