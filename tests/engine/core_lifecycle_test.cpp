// Object lifecycle: hook order and timing, activation walks, destroy and Refs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;

// Set to the running fixture's events from SetUp to TearDown and null outside that span, so hooks
// that fire outside it are dropped by note(). It is a global because the behaviours defined in the
// tests hold no pointer to the fixture.
std::vector<std::string>* journal = nullptr;
std::int64_t frameBase = 0;  // frames are noted relative to this

// Writes "frame:text". With frameBase 2, a hook that runs between frames 3 and 4 is noted as
// "1:...", so a test can state frames relative to its own start.
void note(const std::string& s) {
  if (journal) journal->push_back(std::to_string(Engine::current().frameCount() - frameBase) + ":" + s);
}

// Notes every hook under its tag. The tag is read at each call, so tests may set it after
// addComponent, but on an active object awake and onEnable have by then been noted as "r".
struct Recorder : Behaviour {
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  void awake() override { note(tag + ".awake"); }
  void onEnable() override { note(tag + ".onEnable"); }
  void start() override { note(tag + ".start"); }
  void update() override { note(tag + ".update"); }
  void lateUpdate() override { note(tag + ".lateUpdate"); }
  void onDisable() override { note(tag + ".onDisable"); }
  void onDestroy() override { note(tag + ".onDestroy"); }
};

class Lifecycle : public engine::testing::Fixture {
 public:
  using Fixture::step;

 protected:
  // The journal is connected last, so nothing that happens in the base set-up reaches the events.
  void SetUp() override {
    Fixture::SetUp();
    frameBase = 0;
    journal = &events;
  }
  // Disconnected before the base teardown, so hooks run by that teardown are not noted and the
  // pointer never outlives the events vector, which belongs to this fixture instance.
  void TearDown() override {
    journal = nullptr;
    Fixture::TearDown();
  }
  // Returns the notes since the last call and empties the list, so each expectation covers only
  // its own steps. A bare take() discards the notes of the preparation.
  std::vector<std::string> take() {
    auto out = events;
    events.clear();
    return out;
  }
  std::vector<std::string> events;
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, AddToActiveObjectRunsAwakeAndOnEnableInsideTheCall) {
  auto o = SceneObject::create("a");
  o->addComponent<Recorder>();
  // Still frame 0: both hooks ran before addComponent returned, while start waits for the first
  // frame.
  EXPECT_EQ(take(), (V{"0:r.awake", "0:r.onEnable"}));
  step();
  EXPECT_EQ(take(), (V{"1:r.start", "1:r.update", "1:r.lateUpdate"}));
}

// All cases share one engine whose frame count keeps rising, so each case gets its own frameBase
// and begins with an emptied scene.
TEST_F(Lifecycle, HookSequences) {
  struct Case {
    const char* name;
    std::function<void(Lifecycle&)> run;
    V expected;
  };
  std::vector<Case> cases = {
      {"inactive object, then activated in a later frame",
       [](Lifecycle& t) {
         auto o = SceneObject::create("a");
         o->setActive(false);
         // No hook runs here, not even awake, because the object is inactive. Otherwise the
         // sequence would begin with a note at frame 0.
         o->addComponent<Recorder>();
         t.step();
         o->setActive(true);
         t.step();
       },
       {"1:r.awake", "1:r.onEnable", "2:r.start", "2:r.update", "2:r.lateUpdate"}},
      {"under an inactive parent",
       [](Lifecycle& t) {
         auto p = SceneObject::create("p");
         p->setActive(false);
         // The child's own flag stays active; only the parent holds it back, so activating the
         // parent is enough to wake it.
         auto c = SceneObject::create("c", &p->transform());
         c->addComponent<Recorder>();
         t.step();
         p->setActive(true);
       },
       {"1:r.awake", "1:r.onEnable"}},
      {"disabled before its first frame: awake only, start waits for the enable",
       [](Lifecycle& t) {
         auto o = SceneObject::create("a");
         auto& r = o->addComponent<Recorder>();
         // onEnable has already run inside addComponent, so this produces the matching onDisable
         // at frame 0, and frame 1 passes without a start.
         r.setEnabled(false);
         t.step();
         // Enabling again calls onEnable but not awake, which runs once. The postponed start then
         // comes in frame 2, ahead of the first update.
         r.setEnabled(true);
         t.step();
       },
       {"0:r.awake", "0:r.onEnable", "0:r.onDisable", "1:r.onEnable", "2:r.start", "2:r.update", "2:r.lateUpdate"}},
      {"destroyed in its creation frame never starts",
       [](Lifecycle& t) {
         auto o = SceneObject::create("a");
         o->addComponent<Recorder>();
         // Deferred: the closing hooks run during the next step and are noted at frame 1, with no
         // start before them. The second step shows that nothing follows.
         destroy(*o);
         t.step();
         t.step();
       },
       {"0:r.awake", "0:r.onEnable", "1:r.onDisable", "1:r.onDestroy"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    frameBase = engine().frameCount();
    c.run(*this);
    EXPECT_EQ(take(), c.expected);
    // Clear the scene for the next case.
    for (SceneObject* root : SceneManager::activeScene()->roots()) destroyImmediate(*root);
    // Drops the onDisable and onDestroy notes of the clean-up, which would otherwise lead the next
    // case's sequence.
    take();
  }
}

// A behaviour enabled during phase k of frame 1 starts in frame 1 when k < 6 (start phase), else in
// frame 2; its update follows its start in the same frame.
TEST_F(Lifecycle, EnablingInUpdateOrLaterStartsNextFrame) {
  struct Enabler : Behaviour {
    Behaviour* target = nullptr;
    // Runs every frame, but only the first call changes anything. In frame 2 the target is already
    // enabled, so no second onEnable is noted.
    void update() override { target->setEnabled(true); }
  };
  auto o = SceneObject::create("a");
  auto& r = o->addComponent<Recorder>();
  r.setEnabled(false);
  auto& e = o->addComponent<Enabler>();
  e.target = &r;
  take();
  step();
  EXPECT_EQ(take(), (V{"1:r.onEnable"})) << "neither update nor lateUpdate before start";
  step();
  EXPECT_EQ(take(), (V{"2:r.start", "2:r.update", "2:r.lateUpdate"}));
}

TEST_F(Lifecycle, ActivationWalksParentFirstInSiblingOrder) {
  auto root = SceneObject::create("root");
  root->setActive(false);
  auto a = SceneObject::create("a", &root->transform());
  auto a1 = SceneObject::create("a1", &a->transform());
  auto b = SceneObject::create("b", &root->transform());
  // Each recorder is tagged with its object's name, so the notes show the order of the walk.
  // Nothing is noted yet because root is inactive.
  for (auto* o : {root.get(), a.get(), a1.get(), b.get()}) o->addComponent<Recorder>(o->name());
  // The walk is depth first: a1, below a, comes before a's sibling b. Each object gets awake and
  // onEnable together before the walk moves on, so a parent is fully enabled when its child wakes.
  root->setActive(true);
  EXPECT_EQ(take(), (V{"0:root.awake", "0:root.onEnable", "0:a.awake", "0:a.onEnable", "0:a1.awake",
                       "0:a1.onEnable", "0:b.awake", "0:b.onEnable"}));
  // Switching off walks in the same parent-first order, not in reverse.
  root->setActive(false);
  EXPECT_EQ(take(), (V{"0:root.onDisable", "0:a.onDisable", "0:a1.onDisable", "0:b.onDisable"}));
}

// The recorder is live only while it is enabled, its object is active and its parent is active.
// Hooks fire when that combined state changes, not at each call, so seven switches give one
// onDisable and one onEnable before the destroy adds the closing pair.
TEST_F(Lifecycle, EnableAndDisableAlternateStrictly) {
  auto p = SceneObject::create("p");
  auto o = SceneObject::create("o", &p->transform());
  auto& r = o->addComponent<Recorder>();
  take();
  r.setEnabled(false);
  p->setActive(false);
  r.setEnabled(true);  // still not live: parent inactive
  o->setActive(false);
  p->setActive(true);
  // The first moment at which all three conditions hold again, so the single onEnable is noted
  // here. The setEnabled(true) that follows changes nothing.
  o->setActive(true);
  r.setEnabled(true);
  destroyImmediate(*o);
  EXPECT_EQ(take(), (V{"0:r.onDisable", "0:r.onEnable", "0:r.onDisable", "0:r.onDestroy"}));
}

TEST_F(Lifecycle, ReentrantSetActiveOfTheWalkedSubtreeIsRefused) {
  struct Toggler : Behaviour {
    SceneObject* victim = nullptr;
    // Runs in the middle of the activation walk that began at victim, and asks to switch off that
    // same subtree.
    void onEnable() override { victim->setActive(false); }
  };
  auto root = SceneObject::create("root");
  root->setActive(false);
  auto child = SceneObject::create("child", &root->transform());
  // The victim can be set after addComponent only because root is inactive. On an active object
  // onEnable would run inside the call, with victim still null.
  child->addComponent<Toggler>().victim = root.get();
  root->setActive(true);
  EXPECT_EQ(log().expect(LogLevel::Error, "refused"), 1);
  // The walk finishes as if the refused call had not been made: root and child both end up active,
  // with one error in the log.
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_TRUE(child->activeInHierarchy());
}

// Switching off a child the activation walk has not reached yet changes no activation: it is
// recorded, and the walk then leaves the child off. A pool that resets its copies when it is
// switched on relies on it.
TEST_F(Lifecycle, SwitchingOffAChildNotYetWalkedIsRecorded) {
  struct Resetter : Behaviour {
    SceneObject* child = nullptr;
    // Root is enabled before its children are walked, so this reaches the child while it is still
    // off.
    void onEnable() override { child->setActive(false); }
  };
  auto root = SceneObject::create("root");
  root->setActive(false);
  auto child = SceneObject::create("child", &root->transform());
  auto& r = child->addComponent<Recorder>();
  root->addComponent<Resetter>().child = child.get();
  take();
  root->setActive(true);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  // The child was skipped entirely: even awake has not run, and it remains due for a later
  // activation.
  EXPECT_FALSE(r.awoken());
  EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, NoUpdateListEntryWithoutUpdate) {
  // Overrides onEnable alone, which does not count towards hooks(). The behaviour therefore enters
  // neither the start nor the update list and adds no entry for a frame to visit.
  struct Quiet : Behaviour {
    void onEnable() override {}
  };
  auto o = SceneObject::create("a");
  auto& q = o->addComponent<Quiet>();
  EXPECT_EQ(q.hooks(), 0);
  EXPECT_EQ(engine().world().list(detail::ListUpdate).size(), 0u);
  EXPECT_EQ(engine().world().list(detail::ListStart).size(), 0u);
}

TEST_F(Lifecycle, BuiltInBookkeepingSurvivesOverriddenHooks) {
  // The bookkeeping sits in engineEnable and engineDisable, apart from onEnable and onDisable, so
  // a derived class that overrides the latter without calling the base cannot cut it off.
  struct BuiltIn : Behaviour {
    int registered = 0;
    void engineEnable() override { ++registered; }
    void engineDisable() override { --registered; }
  };
  struct Careless : BuiltIn {
    void onEnable() override {}  // does not call the base
    void onDisable() override {}
  };
  auto o = SceneObject::create("a");
  auto& c = o->addComponent<Careless>();
  EXPECT_EQ(c.registered, 1);
  o->setActive(false);
  EXPECT_EQ(c.registered, 0);
}

TEST_F(Lifecycle, RefsEmptyAtTeardownDeferredAndImmediate) {
  auto o = SceneObject::create("a");
  auto& r = o->addComponent<Recorder>();
  Ref<Recorder> rr(r);
  destroy(*o);
  EXPECT_TRUE(o) << "pending objects stay valid until phase 12";
  EXPECT_TRUE(o->isPending());
  step();
  EXPECT_FALSE(o);
  // The component's Ref empties along with its object, although only the object was passed to
  // destroy.
  EXPECT_FALSE(rr);
  EXPECT_TRUE(o == nullptr);
  // rr is empty here, so the right side is an empty Ref and the line checks that two empty Refs
  // compare equal.
  EXPECT_EQ(o, rr == nullptr ? Ref<SceneObject>() : o);

  auto b = SceneObject::create("b");
  auto& br = b->addComponent<Recorder>();
  Ref<Recorder> brr(br);
  // Destroys the component alone; its object lives on until it is destroyed itself.
  destroyImmediate(br);
  EXPECT_FALSE(brr) << "a component's Ref empties with the component";
  EXPECT_TRUE(b);
  destroyImmediate(*b);
  EXPECT_FALSE(b);
}

TEST_F(Lifecycle, SelfDestroyThenMemberUseIsSafe) {
  struct SelfDestroyer : Behaviour {
    bool immediate = false;
    int after = 0;
    void update() override {
      if (immediate)
        destroyImmediate(object());
      else
        destroy(object());
      // Both kinds of destroy leave the object and this behaviour usable until the running hook
      // returns. The name "abc" gives 3, and writing the member exercises the behaviour's own
      // memory.
      after = static_cast<int>(object().name().size());  // still readable
      note("after:" + std::to_string(after));
    }
  };
  for (bool immediate : {false, true}) {
    auto o = SceneObject::create("abc");
    o->addComponent<SelfDestroyer>().immediate = immediate;
    step();
    // By the end of the frame the Ref is empty in both variants.
    EXPECT_FALSE(o);
  }
  EXPECT_EQ(take(), (V{"1:after:3", "2:after:3"}));
}

TEST_F(Lifecycle, TeardownOrderOverThreeLevels) {
  auto a = SceneObject::create("a");
  auto b = SceneObject::create("b", &a->transform());
  auto c = SceneObject::create("c", &b->transform());
  for (auto* o : {a.get(), b.get(), c.get()}) o->addComponent<Recorder>(o->name());
  take();
  // Teardown makes two passes over the tree, each parent first: every onDisable, then every
  // onDestroy. When the first onDestroy runs, the whole subtree is already disabled.
  destroyImmediate(*a);
  EXPECT_EQ(take(), (V{"0:a.onDisable", "0:b.onDisable", "0:c.onDisable", "0:a.onDestroy", "0:b.onDestroy",
                       "0:c.onDestroy"}));
  EXPECT_FALSE(c);
}

TEST_F(Lifecycle, PendingObjectsGetNoMoreCallsAndSearchesSkipThem) {
  auto p = SceneObject::create("p");
  auto old = SceneObject::create("child", &p->transform());
  auto& r = old->addComponent<Recorder>();
  take();
  destroy(*old);
  // Has the same name as the pending child and comes after it, so a lookup that did not skip
  // pending objects would return old.
  auto fresh = SceneObject::create("child", &p->transform());
  EXPECT_EQ(p->transform().childCount(), 2) << "pending children are counted";
  EXPECT_EQ(p->transform().find("child"), &fresh->transform());
  EXPECT_EQ(findObject("p/child"), fresh.get());
  // The only Recorder sits on the pending object, so the search finds nothing.
  EXPECT_EQ(findObjectOfType<Recorder>(), nullptr);
  (void)r;
  step();
  // No start or update appears: the object became pending before its first frame, and the step
  // only closes it.
  EXPECT_EQ(take(), (V{"1:r.onDisable", "1:r.onDestroy"}));
  EXPECT_EQ(p->transform().childCount(), 1);
}

TEST_F(Lifecycle, APendingObjectStartsNothingAgain) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> after;  // what is done to the object once it is pending
    // Acting directly on the pending object logs one warning. Reaching it through its parent, or
    // toggling a behaviour it already has, is ignored silently.
    int warnings;
  };
  const Case cases[] = {
      {"reactivated", [](SceneObject& o) { o.setActive(false), o.setActive(true); }, 1},
      {"given a behaviour", [](SceneObject& o) { o.addComponent<Recorder>("late"); }, 1},
      {"its parent reactivated",
       [](SceneObject& o) {
         SceneObject& parent = o.transform().parent()->object();
         parent.setActive(false), parent.setActive(true);
       },
       0},
      {"a behaviour re-enabled", [](SceneObject& o) {
         auto* r = o.getComponent<Recorder>();
         r->setEnabled(false), r->setEnabled(true);
       }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = SceneObject::create("parent");
    auto o = SceneObject::create("o", &parent->transform());
    o->addComponent<Recorder>();
    // Lets the recorder start normally first, so the object is in full use when it becomes
    // pending.
    step();
    take();
    destroy(*o);
    c.after(*o);
    take();
    EXPECT_EQ(log().expect(LogLevel::Warning, "being destroyed"), c.warnings);
    // Empties the log so the next case counts its warnings from zero.
    log().clear();
    step();
    for (const std::string& e : take()) {
      EXPECT_EQ(e.find("awake"), std::string::npos) << e;
      EXPECT_EQ(e.find("onEnable"), std::string::npos) << e;
    }
    destroy(*parent);
    step();
    take();
  }
}

TEST_F(Lifecycle, DestroyThroughAnEmptyRefOrAfterADelay) {
  Ref<SceneObject> empty;
  destroy(empty);  // nothing, no throw
  destroy(empty, 1.f);
  auto o = SceneObject::create("fly-in");
  o->addComponent<Recorder>();
  destroy(o, 0.5f);
  take();
  frameBase = Engine::current().frameCount();
  Time::setTimeScale(2.f);  // scaled seconds: 0.5 s is 15 frames of 1/60 at double speed
  // Each frame advances 2/60 s, so 14 frames make about 0.467 s, short of the delay, and the 15th
  // reaches 0.5 s.
  stepFrames(14);
  EXPECT_TRUE(o);
  step();
  EXPECT_FALSE(o);
  auto v = take();
  ASSERT_GE(v.size(), 2u);
  // Only the tail is compared, since the recorder also updated in the frames before. The closing
  // pair comes last in frame 15.
  EXPECT_EQ(v[v.size() - 2], "15:r.onDisable");
  EXPECT_EQ(v.back(), "15:r.onDestroy");
  destroy(o);  // empty now: nothing
}

TEST_F(Lifecycle, ObjectsAddedDuringUpdateFirstUpdateNextFrame) {
  struct Spawner : Behaviour {
    bool done = false;
    void update() override {
      note("spawner.update");
      if (done) return;
      done = true;
      // Awake and onEnable run inside this call, in the middle of frame 1's update pass, but the
      // new behaviour gets neither update nor lateUpdate in that frame.
      SceneObject::create("spawned")->addComponent<Recorder>("s");
    }
  };
  SceneObject::create("a")->addComponent<Spawner>();
  step();
  step();
  // In frame 2 the start phase comes before all updates, so s.start precedes even the older
  // spawner's update.
  EXPECT_EQ(take(), (V{"1:spawner.update", "1:s.awake", "1:s.onEnable", "2:s.start", "2:spawner.update",
                       "2:s.update", "2:s.lateUpdate"}));
}

TEST_F(Lifecycle, RemovalDuringAPassSkipsTheRemoved) {
  struct Killer : Behaviour {
    std::vector<Behaviour*> victims;
    void update() override {
      note("killer.update");
      // Disables one behaviour that has already updated in this pass and one still to come; the
      // pass must cope with entries leaving on either side of the current one.
      for (auto* v : victims) v->setEnabled(false);
      victims.clear();
    }
  };
  auto o = SceneObject::create("a");
  auto& first = o->addComponent<Recorder>();
  first.tag = "first";
  auto& killer = o->addComponent<Killer>();
  auto& later = o->addComponent<Recorder>();
  later.tag = "later";
  step();
  take();
  // Set only after frame 1, so all three have started and the recorders' start notes are already
  // discarded.
  killer.victims = {&first, &later};
  step();
  EXPECT_EQ(take(), (V{"2:first.update", "2:killer.update", "2:first.onDisable", "2:later.onDisable"}))
      << "first already updated this pass; later is skipped, and both leave the lateUpdate pass";
}

TEST_F(Lifecycle, ReEnableMovesABehaviourToTheBackOfThePhase) {
  auto o = SceneObject::create("a");
  auto& a = o->addComponent<Recorder>();
  a.tag = "a";
  o->addComponent<Recorder>().tag = "b";
  step();
  // Off and on again between frames: the behaviour leaves its lists and rejoins them at the end.
  // It was first and now follows b in both update and lateUpdate, without a second start.
  a.setEnabled(false);
  a.setEnabled(true);
  take();
  step();
  EXPECT_EQ(take(), (V{"2:b.update", "2:a.update", "2:b.lateUpdate", "2:a.lateUpdate"}));
}

TEST_F(Lifecycle, AnEmptyRefCallIsContainedAndTheFrameGoesOn) {
  struct Caller : Behaviour {
    Ref<SceneObject> gone;
    // The empty Ref throws while the text is still being built, so no "caller:" note is ever
    // written.
    void update() override { note("caller:" + gone->name()); }
  };
  auto victim = SceneObject::create("victim");
  auto o = SceneObject::create("a");
  o->addComponent<Caller>().gone = victim;
  // Added after the caller, so its update comes later in the same pass and shows that the
  // exception ended one call, not the pass.
  o->addComponent<Recorder>();
  destroyImmediate(*victim);
  take();
  step();
  EXPECT_EQ(take(), (V{"1:r.start", "1:r.update", "1:r.lateUpdate"}));
  EXPECT_EQ(log().expect(LogLevel::Exception, "update of 'a' (Caller) threw"), 1);
}

TEST_F(Lifecycle, FindOrderSkipsInactiveAndFindsDisabledComponents) {
  auto a = SceneObject::create("a");
  a->setActive(false);
  a->addComponent<Recorder>().tag = "inactive";
  auto b = SceneObject::create("b");
  auto& rb = b->addComponent<Recorder>();
  // Searches look at whether the object is active, not whether the component is enabled, so rb is
  // still found and, by creation order, comes before rc.
  rb.setEnabled(false);
  auto c = SceneObject::create("c");
  auto& rc = c->addComponent<Recorder>();
  EXPECT_EQ(findObjectOfType<Recorder>(), &rb);
  EXPECT_EQ(findObjectsOfType<Recorder>(), (std::vector<Recorder*>{&rb, &rc}));
  EXPECT_EQ(findObject("a"), nullptr);
  // Inactive objects are skipped even when the search starts at one: a's own recorder is found
  // only with IncludeInactive.
  EXPECT_EQ(a->getComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(a->getComponentInChildren<Recorder>(Search::IncludeInactive), nullptr);
}

}  // namespace
