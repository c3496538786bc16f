// The loading scene: staged start-up objects, the bar phase and its early end, and the route into
// the battle on the first session and into the lobby on later ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/SceneTransition.h"
#include "data/MetaRecoverDungeonTickets.h"
#include "data/StageProgressData.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "meta/TutorialStepTracker.h"
#include "ui/LoadingScene.h"
#include "ui/RatingHelper.h"
#include "ui/Texts.h"

namespace {

using game::LoadingScene;
using game::TutorialStep;
namespace TutorialStepTracker = game::TutorialStepTracker;
namespace SceneTransition = game::SceneTransition;

// Narrowed to int so that frame numbers can be stored in vectors and subtracted from one another.
int frame() { return static_cast<int>(engine::Time::frameCount()); }

/// A start-up object: notes the frame it is first switched on.
struct StartupProbe : engine::Behaviour {
  // Has to point at a list before the object is switched on, since awake() writes through it
  // without a null check.
  std::vector<int>* switchedOn = nullptr;

 protected:
  // Runs on the first activation, so the list holds one entry per probe, in the order in which the
  // controller switched them on.
  void awake() override { switchedOn->push_back(frame()); }
};

// Stands in for the rest of the game. Both target scenes are registered with callbacks that only
// note their entry, so a test can tell which scene was asked for, on which frame, and how full the
// bar was then.
class Loading : public engine::testing::Fixture {
 protected:
  struct Entered {
    std::string scene;
    int frame;
    // Holds -1 when a scene is entered while no bar exists, a value a bar running from 0 to 1 does
    // not show.
    float bar;
  };

  void SetUp() override {
    Fixture::SetUp();
    for (std::string_view scene : {SceneTransition::SCENE_BATTLE, SceneTransition::SCENE_LOBBY})
      registerGameScene(scene);
  }
  void registerGameScene(std::string_view scene) {
    // The name is copied into the callback because the callback outlives the string_view loop that
    // registers it; the fixture itself is captured by pointer, so the callback sees the current
    // bar.
    engine::SceneManager::registerScene(std::string(scene), [this, name = std::string(scene)](engine::Scene&) {
      entered.push_back({name, frame(), bar ? bar->value() : -1.f});
    });
  }

  /// The controller as the scene builds it, with `objects` probes to switch on.
  LoadingScene& controller(int objects) {
    engine::RectTransform& canvasRect = engine::ui::canvas("LoadingCanvas");
    // Each call replaces `group` and `bar`, so in a test that loops over cases they refer to the
    // canvas built last.
    group = engine::Ref<engine::CanvasGroup>(canvasRect.object().addComponent<engine::CanvasGroup>());
    bar = engine::Ref<engine::Slider>(
        engine::ui::panel(canvasRect, "Bar", {}, {800, 40}).object().addComponent<engine::Slider>());
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("LoadingScene");
    // The object stays inactive while it is wired up; otherwise the controller could wake before
    // its canvas, bar and object list are set.
    obj->setActive(false);
    LoadingScene& loading = obj->addComponent<LoadingScene>();
    loading.rootCanvas = group;
    loading.loadingBar = bar;
    for (int i = 0; i < objects; ++i) {
      engine::Ref<engine::SceneObject> probe = engine::SceneObject::create("Probe" + std::to_string(i));
      // Switched off before the probe component is added, so awake() cannot run until the
      // controller activates the object and `switchedOn` is already set by then.
      probe->setActive(false);
      probe->addComponent<StartupProbe>().switchedOn = &switchedOn;
      loading.objectsToLoad.push_back(probe);
    }
    // From here the controller is live: it can receive events at once, and its start-up sequence
    // begins with the next frames.
    obj->setActive(true);
    return loading;
  }

  std::vector<int> switchedOn;
  std::vector<Entered> entered;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Slider> bar;
};

// Frames run at 60 per second, so with a start on frame s the five objects come on at s, s+6,
// s+12, s+18 and s+24. The wait after the last one ends at s+30, and the 5 s bar follows.
TEST_F(Loading, StartupObjectsComeOnATenthOfASecondApartThenTheBarRunsItsTime) {
  engine::Application::setPlatform(engine::Platform::Android);
  controller(5);
  step();
  // The first step is the controller's first frame, so later frame numbers are measured from here.
  const int started = frame();
  EXPECT_EQ(switchedOn, std::vector<int>{started}) << "the first object comes on as the scene starts";
  EXPECT_FLOAT_EQ(bar->value(), 0);
  // 400 frames run well past the expected entry at about 331, so a second call into the next scene
  // would show up in `entered`.
  stepFrames(400);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(started + 6 * i);
  EXPECT_EQ(switchedOn, expected) << "one every 0.1 s (6 frames)";
  ASSERT_EQ(entered.size(), 1u) << "enterGame runs once";
  // 0.5 s of activation and one frame, then 5 s of bar: the timer ends once it is below zero.
  EXPECT_GE(entered[0].frame - started, 30 + 300);
  // The single frame of slack covers float rounding: after 300 subtractions the timer may sit just
  // above or just below zero.
  EXPECT_LE(entered[0].frame - started, 30 + 301);
  EXPECT_FLOAT_EQ(entered[0].bar, 1) << "the bar reads full when the next scene is asked for";
}

// Checks the durations by platform first, then plays one full run with the longest of them.
TEST_F(Loading, TheBarLastsLongerOnIPhone) {
  struct Case {
    engine::Platform platform;
    float seconds;
  };
  const Case cases[] = {{engine::Platform::Desktop, 5}, {engine::Platform::Android, 5}, {engine::Platform::IPhone, 10}};
  // The loop ends with IPhone set, and the run below depends on that: its 10 s expectations fail
  // if another case is moved to the end of the list.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    engine::Application::setPlatform(c.platform);
    EXPECT_FLOAT_EQ(LoadingScene::getLoadingTime(), c.seconds);
  }
  controller(0);
  step();
  const int started = frame();
  // 5.5 s is past the 5 s of the other platforms, so an entry by now would mean the shorter time
  // was used. The bar reads 5.5 / 10 = 0.55.
  stepSeconds(5.5f);
  EXPECT_TRUE(entered.empty());
  EXPECT_NEAR(bar->value(), 0.55f, 0.01f) << "the bar fills over the whole 10 s";
  // Brings the total to 10.5 s, just past the end of the bar.
  stepSeconds(5);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_NEAR(entered[0].frame - started, 601, 1) << "no objects: straight to the bar, one frame later";
}

// The event arrives while objects are still being switched on, so the controller has to remember
// it until the bar phase begins; a listener that only reacted during the bar would miss it.
TEST_F(Loading, AnEarlyEndDuringTheActivationEndsTheBarOnItsFirstFrame) {
  controller(5);
  step();
  const int started = frame();
  // Two frames in, only the first object is on; the second is due on frame 6.
  stepFrames(2);
  game::EventBus::triggerEvent(game::EarlyLoadEndEvent{});
  // 42 frames in all are enough for the expected entry at 5 * 6 + 1 = 31, but far too few for a
  // full bar.
  stepFrames(40);
  EXPECT_EQ(switchedOn.size(), 5u) << "the activation is never cut short";
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].frame - started, 31) << "five waits of 0.1 s, one frame, then the first bar frame";
  EXPECT_FLOAT_EQ(entered[0].bar, 1);
}

// Each case runs the whole route from fresh preferences and checks the scene, the stage handed to
// the battle, the session flag and the fate of the canvas.
TEST_F(Loading, TheFirstSessionGoesToBattleAndLaterOnesToTheLobby) {
  struct Case {
    const char* name;
    bool firstSessionDone;
    const std::string_view scene;
  };
  const Case cases[] = {
      {"first session", false, SceneTransition::SCENE_BATTLE},
      {"later session", true, SceneTransition::SCENE_LOBBY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entered.clear();
    // The first case leaves FirstSession marked as done, so the stored progress is wiped before
    // each case; the later-session case then sets the flag itself.
    engine::Prefs::deleteAll();
    if (c.firstSessionDone) TutorialStepTracker::setDone(TutorialStep::FirstSession);
    // Clears the stage left by the previous case. Without this the lobby case would find stage 4
    // still set and fail its check for an empty stage.
    game::BattleSession::setStageInfo({});
    game::StageProgressData::setCurrentSelected(4);
    controller(0);
    // Sent before a single frame has run, so the controller must already be listening once its
    // object is activated. It cuts the bar short, which is why three frames suffice.
    game::EventBus::triggerEvent(game::EarlyLoadEndEvent{});
    stepFrames(3);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].scene, c.scene);
    // The first battle plays the selected stage; the lobby leaves the stage to the player's choice.
    EXPECT_EQ(game::BattleSession::stageInfo(),
              c.firstSessionDone ? game::StageInfo{} : game::StageProgressData::getStageInfo(4));
    EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::FirstSession)) << "every later start goes to the lobby";
    // The loading canvas is kept across the load and fades out over the new scene.
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->object().activeInHierarchy());
    // The fade has already begun by this point, but the canvas is still present and active.
    EXPECT_LT(group->alpha(), 1);
    stepSeconds(0.3f);
    // The reference reads false because the canvas object has been destroyed, not merely hidden.
    EXPECT_FALSE(group) << "gone once faded";
  }
}

/// Neither the battle nor the lobby scene is registered.
class LoadingWithoutScenes : public Loading {
 protected:
  // Calls the engine fixture directly and skips Loading::SetUp, which is where the two scenes
  // would be registered.
  void SetUp() override { Fixture::SetUp(); }
};

// A failed load must not clear the bar or raise more than one error. The canvas differs by route:
// after 30 frames, or 0.5 s, it has faded to 0 on the first session and is untouched at 1 on later
// ones.
TEST_F(LoadingWithoutScenes, AMissingSceneLeavesTheGameOnTheFullBar) {
  struct Case {
    const char* name;
    bool firstSessionDone;
    float canvasAlpha;  // half a second later
  };
  const Case cases[] = {
      // The first session starts the canvas fade with the load; later ones wait for the scene change.
      {"first session", false, 0},
      {"later session", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Prefs::deleteAll();
    if (c.firstSessionDone) TutorialStepTracker::setDone(TutorialStep::FirstSession);
    LoadingScene& loading = controller(0);
    game::EventBus::triggerEvent(game::EarlyLoadEndEvent{});
    stepFrames(30);
    EXPECT_EQ(log().expect(engine::LogLevel::Error, "is not registered"), 1) << "the log names the missing scene";
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(group->alpha(), c.canvasAlpha);
    // No scene change happens here to clean up, so the controller and its canvas are removed by
    // hand; the step at the end lets the deferred destruction finish before the next case builds
    // its own.
    engine::destroy(loading.object());
    engine::destroy(group->object());
    log().clear();
    step();
  }
}

// Uses the real scene builder instead of the controller() helper, so it checks the wiring that the
// other tests set up by hand.
TEST_F(Loading, TheSceneHoldsItsStartupObjectsInOrderAndLoadsTheRatingState) {
  // Written before the scene is built, because building it is what reads the stored day into the
  // rating helper.
  engine::Prefs::setInt(game::Texts::ratingLastDayKey, 12);
  LoadingScene::buildScene(*engine::SceneManager::activeScene());
  engine::Ref<LoadingScene> loading = LoadingScene::instance();
  ASSERT_TRUE(loading);
  std::vector<std::string> names;
  for (const engine::Ref<engine::SceneObject>& obj : loading->objectsToLoad) {
    names.push_back(obj->name());
    EXPECT_FALSE(obj->activeSelf()) << obj->name() << " waits for its turn";
  }
  EXPECT_EQ(names, (std::vector<std::string>{"InitScript", "SoundManager", "KelvaneSDK"}));
  ASSERT_TRUE(loading->rootCanvas && loading->loadingBar);
  // An object kept across loads belongs to a different scene from the one it was built with, so
  // comparing the two scenes is enough to prove it survives.
  EXPECT_NE(loading->rootCanvas->object().scene(), loading->object().scene()) << "the canvas is kept across loads";
  EXPECT_EQ(game::RatingHelper::lastDayRequestRating(), 12) << "the rating state is loaded with the scene";
  // Looks for a recoverer that is already there, so the check cannot pass by creating one itself.
  auto* tickets = game::MetaRecoverGoldDungeonTicket::existing();
  ASSERT_TRUE(tickets) << "the ticket recoverers stand from the first scene on";
  EXPECT_TRUE(tickets->object().activeSelf());
  EXPECT_NE(tickets->object().scene(), loading->object().scene()) << "kept across loads";
}

}  // namespace
