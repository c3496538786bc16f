// Scene switches with and without the fade cover, the return to a kept scene, and root switching.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "battle/units/IngameResourceHolder.h"
#include "core/InitScript.h"
#include "core/SceneTransition.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Canvas.h"
#include "native/DesktopSdk.h"
#include "ui/CanvasGlobal.h"

namespace {
using namespace game;
namespace ST = game::SceneTransition;
using engine::Ref;
using engine::SceneObject;

std::int64_t frame() { return engine::Time::frameCount(); }

class SceneTransitionTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    native::DesktopSdk::install();  // the start-up table starts the ads and analytics
    for (std::string_view name : {ST::SCENE_LOBBY, ST::SCENE_BATTLE})
      engine::SceneManager::registerScene(std::string(name), [name](engine::Scene&) {
        SceneObject::create(std::string(name) + "Root");
      });
    InitScript::instance();
    canvas = CanvasGlobal::instance();
    step();
  }
  std::string activeScene() const { return engine::SceneManager::activeScene()->name(); }
  static bool on(const Ref<engine::CanvasGroup>& cover) { return cover->object().activeSelf(); }

  CanvasGlobal* canvas = nullptr;
};

// Entering a stage: 0.3 s in, 0.2 s stay, 0.3 s out, at 60 frames a second. Frame 0 is the call.
TEST_F(SceneTransitionTest, StageEntryFadeFrameByFrame) {
  const std::string tracePath = ::testing::TempDir() + std::to_string(::getpid()) + "_scene_transition_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(tracePath));
  const std::int64_t start = frame();
  std::optional<std::int64_t> switchedAt;
  ST::performSceneTransition(ST::SCENE_BATTLE, engine::LoadMode::Single, true, 0.3f, 0.2f, 0.3f,
                             [&] { switchedAt = frame() - start; });
  const Ref<engine::CanvasGroup>& cover = canvas->loadingSceneBattle;

  struct Row {
    int frame;
    bool coverOn;
    float alpha;
    const char* scene;
  };
  const Row rows[] = {
      {0, true, 1.f / 18, "Test"},   // the first step runs in the call and already counts one frame
      {1, true, 2.f / 18, "Test"},
      {17, true, 1, "Test"},         // the fade-in is full, the switch comes at the next check
      {18, true, 1, "SceneBattle"},  // onSwitch and the load request; the scene loads that frame
      {29, true, 1, "SceneBattle"},  // the stay: 12 frames
      {30, true, 17.f / 18, "SceneBattle"},
      {47, true, 0, "SceneBattle"},
      {48, false, 0, "SceneBattle"},  // switched off at the next check
  };
  for (const Row& r : rows) {
    while (frame() - start < r.frame) step();
    EXPECT_EQ(on(cover), r.coverOn) << "frame " << r.frame;
    EXPECT_NEAR(cover->alpha(), r.alpha, 1e-4f) << "frame " << r.frame;
    EXPECT_EQ(activeScene(), r.scene) << "frame " << r.frame;
  }
  EXPECT_EQ(switchedAt, 18);
  EXPECT_FALSE(on(canvas->groupSceneTransition));
  // The cover is kept with the global canvas: the load did not touch it, it went last among its
  // siblings to draw above them.
  EXPECT_EQ(cover->transform().siblingIndex(), cover->transform().parent()->childCount() - 1);

  engine::trace::close();
  std::ifstream in(tracePath);
  std::stringstream all;
  all << in.rdbuf();
  std::remove(tracePath.c_str());
  const std::string text = all.str();
  for (const char* step : {"start", "load", "end"})
    EXPECT_NE(text.find(std::string(R"("kind":"sceneTransition","scene":"SceneBattle","fade":true,"step":")") + step +
                        "\""),
              std::string::npos)
        << step << "\n"
        << text;
}

TEST_F(SceneTransitionTest, FrozenWhileTheTimeScaleIsZero) {
  engine::Time::setTimeScale(0);
  step();
  bool switched = false;
  ST::performSceneTransition(ST::SCENE_LOBBY, engine::LoadMode::Single, true, 0.3f, 0.2f, 0.3f,
                             [&] { switched = true; });
  stepFrames(120);
  EXPECT_TRUE(on(canvas->groupSceneTransition));
  EXPECT_FLOAT_EQ(canvas->groupSceneTransition->alpha(), 0);
  EXPECT_FALSE(switched);
  EXPECT_EQ(activeScene(), "Test");
  engine::Time::setTimeScale(1);
  stepFrames(60);
  EXPECT_TRUE(switched);
  EXPECT_EQ(activeScene(), "Lobby");
  EXPECT_FALSE(on(canvas->groupSceneTransition));
}

TEST_F(SceneTransitionTest, SwitchesThatHappenInsideTheCall) {
  struct Row {
    const char* name;
    bool withFade;
    float fadeIn;
    bool coverShown;
  };
  const Row rows[] = {
      {"no fade", false, 0.3f, false},   // the durations are not used; the cover never shows
      {"fade-in of 0", true, 0, true},   // the cover is fully on at once
  };
  for (const Row& r : rows) {
    bool coverOnAtSwitch = false;
    int switches = 0;
    ST::performSceneTransition(ST::SCENE_LOBBY, engine::LoadMode::Single, r.withFade, r.fadeIn, 0.2f, 0.3f, [&] {
      ++switches;
      coverOnAtSwitch = on(canvas->groupSceneTransition) && canvas->groupSceneTransition->alpha() == 1.f;
    });
    EXPECT_EQ(switches, 1) << r.name;  // inside the call
    EXPECT_EQ(coverOnAtSwitch, r.coverShown) << r.name;
    EXPECT_EQ(activeScene(), "Test") << r.name;  // requested, applied at the end of the next frame
    step();
    EXPECT_EQ(activeScene(), "Lobby") << r.name;
    stepFrames(60);
    EXPECT_FALSE(on(canvas->groupSceneTransition)) << r.name;  // off after every switch
    engine::SceneManager::registerScene("Test", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Test");
    step();
  }
}

TEST_F(SceneTransitionTest, TheBattleSceneHasACoverOfItsOwn) {
  struct Row {
    std::string_view scene;
    bool battleCover;
  };
  const Row rows[] = {{ST::SCENE_BATTLE, true}, {ST::SCENE_LOBBY, false}, {"Unknown", false}};
  for (const Row& r : rows) {
    ST::performSceneTransition(r.scene, engine::LoadMode::Single, true, 0.3f, 0.2f, 0.3f);
    step();
    EXPECT_EQ(on(canvas->loadingSceneBattle), r.battleCover) << r.scene;
    EXPECT_EQ(on(canvas->groupSceneTransition), !r.battleCover) << r.scene;
    stepFrames(60);
  }
  // A name the build does not hold goes to the engine's loader as it is, which reports it.
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "scene 'Unknown' is not registered"), 1);
}

TEST_F(SceneTransitionTest, BackActiveToSceneReturnsToAKeptScene) {
  engine::SceneManager::loadScene(ST::SCENE_LOBBY, engine::LoadMode::Additive);
  step();
  const std::int64_t start = frame();
  std::optional<std::int64_t> switchedAt;
  ST::backActiveToScene(ST::SCENE_LOBBY, "Test", [&] { switchedAt = frame() - start; });
  stepFrames(29);
  EXPECT_EQ(activeScene(), "Test");
  step();  // 0.5 s: full cover
  EXPECT_EQ(switchedAt, 30);
  EXPECT_EQ(activeScene(), "Lobby");
  EXPECT_EQ(engine::SceneManager::loadedScenes().size(), 1u);  // "Test" unloaded that frame
  EXPECT_TRUE(log().contains("none switched on"));
  stepFrames(30 + 18 + 1);
  EXPECT_FALSE(on(canvas->groupSceneTransition));
}

// The battle's resource holder names the top-level objects switched back on at full cover.
TEST_F(SceneTransitionTest, BackActiveToSceneSwitchesOnTheHoldersRootNames) {
  struct Row {
    const char* name;
    bool holder;
    std::vector<std::string> rootName;
    bool aOn, bOn;
  };
  const Row rows[] = {
      {"no holder", false, {}, false, false},       // nothing names them: none (logged)
      {"empty list", true, {}, false, false},       // an empty list names none, not all
      {"one listed", true, {"LobbyB"}, false, true},  // only the listed name
  };
  for (const Row& r : rows) {
    engine::SceneManager::registerScene(std::string(ST::SCENE_LOBBY), [](engine::Scene&) {
      SceneObject::create("LobbyA")->setActive(false);
      SceneObject::create("LobbyB")->setActive(false);
    });
    engine::SceneManager::loadScene(ST::SCENE_LOBBY, engine::LoadMode::Additive);
    step();
    Ref<SceneObject> holderObject;
    if (r.holder) {
      holderObject = SceneObject::create("Holder");
      engine::keepAcrossScenes(*holderObject);
      holderObject->addComponent<IngameResourceHolder>().rootName = r.rootName;
    }
    ST::backActiveToScene(ST::SCENE_LOBBY, "Test");
    stepFrames(31);
    engine::Scene* lobby = engine::SceneManager::activeScene();
    ASSERT_EQ(lobby->name(), ST::SCENE_LOBBY) << r.name;
    std::vector<bool> on;
    for (const char* root : {"LobbyA", "LobbyB"})
      for (SceneObject* obj : lobby->roots())
        if (obj->name() == root) on.push_back(obj->activeSelf());
    EXPECT_EQ(on, (std::vector<bool>{r.aOn, r.bOn})) << r.name;
    stepFrames(30);
    if (holderObject) engine::destroyImmediate(*holderObject);
    engine::SceneManager::registerScene("Test", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Test");
    step();
  }
}

TEST_F(SceneTransitionTest, ActivateRootObjectsSceneByName) {
  Ref<SceneObject> a = SceneObject::create("A"), b = SceneObject::create("B");
  using Names = std::optional<std::vector<std::string>>;
  struct Row {
    Names rootNames;
    bool aOff, bOff;
  };
  const Row rows[] = {
      {std::nullopt, true, true},                 // missing: every root
      {std::vector<std::string>{}, true, true},   // empty: every root
      {std::vector<std::string>{"B"}, false, true},  // only the listed names
  };
  for (const Row& r : rows) {
    ST::activateRootObjectsScene("Test", false, r.rootNames);
    EXPECT_EQ(!a->activeSelf(), r.aOff);
    EXPECT_EQ(!b->activeSelf(), r.bOff);
    ST::activateRootObjectsScene(*engine::SceneManager::activeScene(), true);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  }
  ST::activateRootObjectsScene("Nowhere", false);
  EXPECT_TRUE(log().contains("no loaded scene is named 'Nowhere'"));
  EXPECT_TRUE(a->activeSelf());
}

}  // namespace
