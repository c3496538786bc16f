/*
 * Checks how scenes are loaded, unloaded, kept and torn down, and which callbacks their objects
 * get in which frame and phase. Tests register scene builders, ask SceneManager for changes and
 * then step the engine, because a load or unload takes effect in the scene-load phase of a step
 * rather than at the call. Small behaviours write their callbacks to a journal held by the
 * fixture, so a single comparison fixes order, frame and phase together. Tests clear the journal
 * when they want to look at later frames alone.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/Journal.h"

namespace {
using namespace engine;

using engine::testing::Heard;
void hear(std::string what) { engine::testing::Journal::hear(std::move(what)); }

// Writes each callback as "name:event", so probes in different scenes can be told apart in one
// list. awake, start and onDestroy show the life of the object, focus what the app told it.
struct Probe : Behaviour {
  std::string name;
  explicit Probe(std::string n) : name(std::move(n)) {}

 protected:
  void awake() override { hear(name + ":awake"); }
  void start() override { hear(name + ":start"); }
  void onDestroy() override { hear(name + ":onDestroy"); }
  void onApplicationFocus(bool f) override { hear(name + (f ? ":focus(true)" : ":focus(false)")); }
};

// Asks for a scene load from update in one chosen frame.
struct Loader : Behaviour {
  std::int64_t frame;
  std::string scene;
  Loader(std::int64_t f, std::string s) : frame(f), scene(std::move(s)) {}

 protected:
  // Comparing with one exact frame number makes the request go out once, not in each update. The
  // call just asks: the scene running this update lives on until the scene-load phase.
  void update() override {
    if (Engine::current().frameCount() == frame) SceneManager::loadScene(scene);
  }
};

// ticks is raised from outside by countFrames, not by the behaviour itself. disables shows whether
// a scene load switched the host off along the way.
struct Counter : Behaviour {
  int ticks = 0;
  int disables = 0;

 protected:
  void onDisable() override { ++disables; }
};

// Counts before it waits, which gives one tick per frame. It never returns and keeps a reference
// to c, so c must outlive it; the test ensures that by starting the routine on the same Counter.
Routine countFrames(Counter& c) {
  while (true) {
    ++c.ticks;
    co_await nextFrame();
  }
}

class SceneTest : public engine::testing::Fixture {
 protected:
  /// Registers a scene whose builder makes one object with a Probe of that name.
  void simpleScene(const std::string& name) {
    // The builder runs later, when the scene loads, so it copies name instead of keeping a
    // reference to an argument that may be gone by then.
    SceneManager::registerScene(name, [name](Scene&) {
      hear("build " + name);
      SceneObject::create(name + "Root")->addComponent<Probe>(name);
    });
  }
  engine::testing::Journal journal;
  // An alias for the journal's own list, so clearing heard clears the journal. It must stay
  // declared after journal, whose member it binds to.
  std::vector<Heard>& heard = journal.entries;
};

constexpr Phase Load = Phase::SceneLoad;

TEST_F(SceneTest, LoadRequestedInUpdateSwitchesInPhase13AndStartsNextFrame) {
  SceneManager::registerScene("Old", [](Scene&) {
    Ref<SceneObject> o = SceneObject::create("Old");
    o->addComponent<Probe>("old");
    o->addComponent<Loader>(2, "New");
  });
  simpleScene("New");
  // Builds the first scene at once, outside any step, which is why its awake is journalled in
  // frame 0.
  engine().start("Old");
  EXPECT_EQ(SceneManager::activeScene()->name(), "Old");
  stepFrames(2);
  // The request made in update of frame 2 is carried out later in that same frame: the old scene
  // is destroyed first, then the new one is built and awakened. Its start has to wait for the
  // start phase of frame 3.
  EXPECT_EQ(heard, (std::vector<Heard>{{"old:awake", 0, Phase::Commit},
                                       {"old:focus(true)", 1, Phase::AppEvents},
                                       {"old:start", 1, Phase::Start},
                                       {"old:onDestroy", 2, Load},
                                       {"build New", 2, Load},
                                       {"New:awake", 2, Load}}));
  EXPECT_EQ(SceneManager::activeScene()->name(), "New");
  EXPECT_EQ(findObject("Old"), nullptr);
  ASSERT_NE(findObject("NewRoot"), nullptr);
  heard.clear();
  step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"New:focus(true)", 3, Phase::AppEvents}, {"New:start", 3, Phase::Start}}));
}

// A behaviour of a scene builder that starts a once-a-second routine from start(), as screens do.
struct SecondTicker : Behaviour {
  int starts = 0;
  int ticks = 0;

 protected:
  void start() override {
    ++starts;
    startRoutine(tick());
  }
  // Waits before it counts, so the first tick comes one second after start() and a routine that
  // ended early leaves ticks where it was.
  Routine tick() {
    while (true) {
      co_await seconds(1);
      ++ticks;
    }
  }
};

// The routine runs while its host's object stays active. When a parent is hidden after start()
// (a pager hiding its pages a frame after it starts), the routine ends for good: showing the parent
// again neither resumes it nor runs start() a second time. A host beside the hidden parent goes on.
TEST_F(SceneTest, ARoutineStartedInStartEndsForGoodWhenAParentIsHiddenAfterwards) {
  SceneManager::registerScene("Paged", [](Scene&) {
    Ref<SceneObject> canvas = SceneObject::create("Canvas");
    Ref<SceneObject> page = SceneObject::create("Page", &canvas->transform());
    SceneObject::create("InPage", &page->transform())->addComponent<SecondTicker>();
    SceneObject::create("OnCanvas", &canvas->transform())->addComponent<SecondTicker>();
  });
  engine().start("Paged");
  step();
  SecondTicker& inPage = *findObject("Canvas/Page/InPage")->getComponent<SecondTicker>();
  SecondTicker& onCanvas = *findObject("Canvas/OnCanvas")->getComponent<SecondTicker>();
  EXPECT_EQ(inPage.starts, 1);
  // The extra 0.05 seconds carry the clock safely past the one-second mark without coming near the
  // second tick.
  stepSeconds(1.05f);
  EXPECT_EQ(inPage.ticks, 1);
  EXPECT_EQ(onCanvas.ticks, 1);

  SceneObject& page = *findObject("Canvas/Page");
  page.setActive(false);
  // Gives the engine a whole frame with the page hidden before it is shown again.
  step();
  page.setActive(true);
  stepSeconds(3.05f);
  // Had the routine been resumed, the 3.05 seconds would have added about three ticks. The host
  // beside the page did get them: 1 + 3 = 4.
  EXPECT_EQ(inPage.ticks, 1) << "ended by the hidden parent";
  EXPECT_EQ(inPage.starts, 1) << "start() never repeats";
  EXPECT_EQ(onCanvas.ticks, 4);
}

TEST_F(SceneTest, KeptObjectsAndTheirRoutinesSurviveLoads) {
  simpleScene("Next");
  Ref<SceneObject> keeper = SceneObject::create("Keeper");
  Counter& counter = keeper->addComponent<Counter>();
  keeper->addComponent<Probe>("keeper");
  SceneObject::create("Child", &keeper->transform());
  counter.startRoutine(countFrames(counter));
  // Moves the object together with its child into a scene of its own, which the single load below
  // does not tear down.
  keepAcrossScenes(*keeper);
  Ref<SceneObject> left = SceneObject::create("Left");
  step();
  EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(keeper->transform().child(0).object().scene(), keeper->scene());
  // Taken after the first step, so the later check does not depend on when exactly the routine
  // made its first tick.
  int ticks = counter.ticks;

  SceneManager::loadScene("Next");
  step();
  // A Ref tests false once its object is destroyed, so left doubles as proof that the load really
  // emptied the old scene.
  EXPECT_FALSE(left);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(counter.disables, 0);
  step();
  // Two steps have passed since the count was taken, the one with the load and the one after it. A
  // routine that missed the load frame would have added just one.
  EXPECT_EQ(counter.ticks, ticks + 2);
  EXPECT_EQ(findObject("Keeper/Child"), &keeper->transform().child(0).object());
  // The kept object does not hear the new scene's focus.
  int keeperFocus = 0;
  // The comparison adds 0 or 1 per entry. The single hit is from the first step; hearing the new
  // scene's focus as well would make it 2.
  for (const Heard& h : heard) keeperFocus += h.what == "keeper:focus(true)";
  EXPECT_EQ(keeperFocus, 1);
}

TEST_F(SceneTest, LastSingleLoadWinsThenAdditiveLoadsAndUnloadsInRequestOrder) {
  for (const char* n : {"A", "B", "X", "Y"}) simpleScene(n);
  SceneObject::create("TestRoot")->addComponent<Probe>("test");
  step();
  heard.clear();
  std::vector<std::string> loaded;
  // Records the order in which loads are announced. X is still reported although it is unloaded
  // again in the same phase.
  SceneManager::sceneLoaded().add([&](Scene& s) { loaded.push_back(s.name()); });

  SceneManager::loadScene("A");
  SceneManager::loadScene("X", LoadMode::Additive);
  SceneManager::loadScene("B");
  SceneManager::unloadScene("X");
  SceneManager::loadScene("Y", LoadMode::Additive);
  step();  // frame 2
  // B takes the place of A, so A is never built. B also goes first, ahead of X, which was asked
  // for earlier, because the single load is done before the additive requests. Those then run in
  // order: X is built, unloaded, and Y is built.
  EXPECT_EQ(heard, (std::vector<Heard>{{"test:onDestroy", 2, Load},
                                       {"build B", 2, Load},
                                       {"B:awake", 2, Load},
                                       {"build X", 2, Load},
                                       {"X:awake", 2, Load},
                                       {"X:onDestroy", 2, Load},
                                       {"build Y", 2, Load},
                                       {"Y:awake", 2, Load}}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"B", "X", "Y"}));
  EXPECT_EQ(log().count(LogLevel::Warning, "scene load 'A' dropped"), 1);
  std::vector<std::string> names;
  for (Scene* s : SceneManager::loadedScenes()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"B", "Y"}));
  EXPECT_EQ(SceneManager::activeScene()->name(), "B");
  // Objects made without a parent join the active scene, not the additive one.
  EXPECT_EQ(SceneObject::create("Late")->scene()->name(), "B");

  heard.clear();
  step();
  // The phases run across scenes: both hear focus before either one starts.
  EXPECT_EQ(heard, (std::vector<Heard>{{"B:focus(true)", 3, Phase::AppEvents},
                                       {"Y:focus(true)", 3, Phase::AppEvents},
                                       {"B:start", 3, Phase::Start},
                                       {"Y:start", 3, Phase::Start}}));

  // Unloading an unknown scene leaves a warning, not an error, looked for after the step that
  // handles the request.
  SceneManager::unloadScene("Nowhere");
  step();
  EXPECT_EQ(log().count(LogLevel::Warning, "'Nowhere' is not loaded"), 1);
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
  Ref<SceneObject> here = SceneObject::create("Here");
  SceneManager::loadScene("Nowhere");
  // Checked before the step, so the error has to come from the call itself and not from the
  // scene-load phase.
  EXPECT_EQ(log().expect(LogLevel::Error, "scene 'Nowhere' is not registered"), 1);
  step();
  EXPECT_TRUE(here);
  EXPECT_EQ(SceneManager::activeScene()->name(), "Test");
  EXPECT_FALSE(SceneManager::hasScene("Nowhere"));
}

TEST_F(SceneTest, ANewSceneHearsFocusOnlyWhenTheAppHasIt) {
  simpleScene("One");
  simpleScene("Two");
  step();
  app().focus(false);
  SceneManager::loadScene("One");
  step();  // frame 2: focus lost in phase 2, One built in phase 13
  heard.clear();
  step();
  // One was built after the focus was lost, so it hears neither focus(true) nor focus(false), just
  // its start.
  EXPECT_EQ(heard, (std::vector<Heard>{{"One:start", 3, Phase::Start}}));
  app().focus(true);
  SceneManager::loadScene("Two");
  // Clearing after the request loses nothing, since the load has not run yet.
  heard.clear();
  step();  // frame 4: One hears focus, then is replaced by Two
  step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"One:focus(true)", 4, Phase::AppEvents},
                                       {"One:onDestroy", 4, Load},
                                       {"build Two", 4, Load},
                                       {"Two:awake", 4, Load},
                                       {"Two:focus(true)", 5, Phase::AppEvents},
                                       {"Two:start", 5, Phase::Start}}));
}

// Only whole trees can be kept: asking for a child logs a warning and moves its root, so the link
// between them stays intact.
TEST_F(SceneTest, KeepingAChildKeepsItsRoot) {
  simpleScene("Next");
  Ref<SceneObject> root = SceneObject::create("Root");
  Ref<SceneObject> child = SceneObject::create("Child", &root->transform());
  keepAcrossScenes(*child);
  EXPECT_EQ(log().expect(LogLevel::Warning, "keepAcrossScenes on 'Child', a child"), 1);
  EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
  EXPECT_EQ(child->transform().parent(), &root->transform());
  SceneManager::loadScene("Next");
  step();
  EXPECT_TRUE(root);
  EXPECT_TRUE(child);
  EXPECT_EQ(findObject("Root/Child"), child.get());
}

}  // namespace

namespace {
using namespace engine;

// Leaves debris behind when destroyed, as effects often do.
struct Crumbles : Behaviour {
 protected:
  void onDestroy() override { SceneObject::create("Debris"); }
};

class SceneTeardownTest : public engine::testing::Fixture {};

// Debris is created while the old scene is being destroyed and joins that scene, so it has to be
// cleared as well. Neither the next scene nor a lookup by name may still find it.
TEST_F(SceneTeardownTest, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
  SceneManager::registerScene("Next", [](Scene&) { SceneObject::create("Fresh"); });
  SceneObject::create("Wall")->addComponent<Crumbles>();
  SceneManager::loadScene("Next");
  step();
  EXPECT_EQ(findObject("Debris"), nullptr);
  ASSERT_NE(findObject("Fresh"), nullptr);
  // Fresh is the single root; a second one would mean that Debris had slipped into the new scene.
  EXPECT_EQ(SceneManager::activeScene()->roots().size(), 1u);
  // At shutdown too: nothing is left behind in a scene nobody frees.
  SceneObject::create("Tower")->addComponent<Crumbles>();
  Ref<SceneObject> kept = SceneObject::create("KeptWall");
  kept->addComponent<Crumbles>();
  // The body ends with Tower in the active scene and KeptWall in the kept one, so shutdown has to
  // deal with debris from both.
  keepAcrossScenes(*kept);
}

}  // namespace

TEST_F(SceneTest, SetActiveSceneMovesNewObjectsToALoadedScene) {
  simpleScene("Extra");
  SceneManager::loadScene("Extra", LoadMode::Additive);
  step();
  ASSERT_EQ(SceneManager::activeScene()->name(), "Test");

  // Takes effect at the call, unlike a load: the name and the scene of a new object are checked
  // without a step in between.
  EXPECT_TRUE(SceneManager::setActiveScene("Extra"));
  EXPECT_EQ(SceneManager::activeScene()->name(), "Extra");
  EXPECT_EQ(SceneObject::create("Late")->scene()->name(), "Extra");

  // Names that are no loaded scene leave the active one as it is: one never loaded, the kept
  // scene (never among the loaded ones) and the scene just unloaded.
  SceneManager::unloadScene("Test");
  // Carries out the unload of Test, so that its name is no longer a loaded scene when the loop
  // tries it.
  step();
  for (const char* name : {"Nowhere", "DontDestroyOnLoad", "Test"}) {
    EXPECT_FALSE(SceneManager::setActiveScene(name)) << name;
    EXPECT_EQ(log().expect(LogLevel::Error, "no loaded scene is named '" + std::string(name) + "'"), 1);
    // A refused name must not leave the engine without an active scene, or new objects would have
    // nowhere to go.
    EXPECT_EQ(SceneManager::activeScene()->name(), "Extra");
  }
}
