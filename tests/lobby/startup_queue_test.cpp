// The lobby scene's start-up step queue as the game builds it: its components and their order, and
// what opens over the lobby one screen at a time (the daily reward, then the rating request, then
// the page tutorials, relic before hero), and the build tutorial's hold after a loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SessionRecorder.h"
#include "data/GameSettings.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Scene.h"
#include "core/EventBus.h"
#include "core/LobbyEvents.h"
#include "engine/io/Prefs.h"
#include "lobby/PopupGuideEnhancement.h"
#include "lobby/LobbyFixture.h"
#include "lobby/Texts.h"
#include "meta/PageTutorials.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupRating.h"
#include "meta/StartupMeta.h"
#include "ui/RatingHelper.h"

namespace {

using namespace game;
using game::testing::LobbyFixture;

// Each test sets up saved data and the last game result first and only then calls openLobby,
// because the queue's components work from the state they find when the lobby starts. The queue
// switch and the session object are therefore ready before the test body runs.
class LobbyStartupQueueTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    setLobbyStartupQueue(true);
    engine::Ref<engine::SceneObject> session = engine::SceneObject::create("Session");
    // The tests reach this recorder through SessionRecorder::instance() to set a win or a loss.
    session->addComponent<SessionRecorder>();
    // The result is set before the lobby scene opens, so the recorder's object has to outlive the
    // scene change or the result would be lost.
    engine::keepAcrossScenes(*session);
  }
  /// This start as the given app session (1 is the first).
  static void setSession(int count) {
    // The key holds the starts before this one, so setSession(2) writes 1 and setSession(1) writes
    // 0. It must be written before GameSettings::init(), which counts the current start.
    engine::Prefs::setInt(Texts::sessionCountKey, count - 1);
    GameSettings::init();
  }
  // Null when the lobby was opened with the switch off.
  static engine::SceneObject* queueObject() {
    return engine::findObject(Texts::lobbyStartupQueueName);
  }
  /// The screens open over the lobby now, bottom first.
  static std::vector<std::string> onTop() {
    // Names come out in the order of the checks below, each at most once. The tests compare the
    // whole list, so an unwanted extra screen fails them just like a missing one.
    std::vector<std::string> names;
    if (engine::findObjectOfType<PopupDailyReward>()) names.push_back("daily");
    if (engine::findObjectOfType<PopupRating>()) names.push_back("rating");
    if (engine::findObjectOfType<PopupGuideEnhancement>()) names.push_back("guide");
    if (engine::findObjectOfType<TutorialPageBuild>()) names.push_back("build");
    if (engine::findObjectOfType<TutorialPageRelic>()) names.push_back("relic");
    if (engine::findObjectOfType<TutorialPageHero>()) names.push_back("hero");
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(LobbyStartupQueueTest, TheLobbyCarriesTheQueuesComponentsInTheirOrderAndTheSwitchLeavesThemOut) {
  openLobby();
  engine::SceneObject* root = queueObject();
  ASSERT_NE(root, nullptr);
  std::vector<std::string> order;
  // Other components on the object match no cast and are passed over. A component added twice
  // would put its name in twice and fail the comparison.
  for (const auto& c : root->components()) {
    if (dynamic_cast<StartupMetaMediator*>(c.get())) order.push_back("mediator");
    if (dynamic_cast<MetaTutorialPageBuild*>(c.get())) order.push_back("build");
    if (dynamic_cast<MetaEnhancementGuide*>(c.get())) order.push_back("guide");
    if (dynamic_cast<MetaTutorialPageRelic*>(c.get())) order.push_back("relic");
    if (dynamic_cast<MetaTutorialPageHero*>(c.get())) order.push_back("hero");
    if (dynamic_cast<StartupPopupQueuingMeta*>(c.get())) order.push_back("daily");
    if (dynamic_cast<ShowingRatingMeta*>(c.get())) order.push_back("rating");
  }
  EXPECT_EQ(order, (Names{"mediator", "build", "guide", "relic", "hero", "daily", "rating"}));

  // The switch is read when the lobby is built, so it takes a second openLobby to show its effect.
  setLobbyStartupQueue(false);
  openLobby();
  EXPECT_EQ(queueObject(), nullptr);
  EXPECT_EQ(engine::findObjectOfType<StartupMetaMediator>(), nullptr);
}

TEST_F(LobbyStartupQueueTest, AfterAWinInALaterSessionTheDailyRewardThenTheRatingThenTheTutorialsOpenOneAtATime) {
  setSession(2);
  // Without a waiting daily reward and an allowed rating request, the sequence below could not
  // appear, so the test stops here if either is missing.
  ASSERT_GT(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyLogin).availableCount, 0);
  ASSERT_TRUE(RatingHelper::canRequestRating());
  SessionRecorder::instance()->setLastGameResult(GameResult::Win);
  openLobby(1);  // 12 frames in
  EXPECT_EQ(onTop(), Names{});
  // The first look comes before the 0.5 s mark and finds nothing; these 0.4 s carry the lobby past
  // it.
  stepSeconds(0.4f);
  EXPECT_EQ(onTop(), Names{"daily"}) << "both queuers ran at 0.5 s; the daily reward went first";
  // Time alone must not move the queue on: only closing the popup lets the next screen open.
  stepSeconds(2);
  EXPECT_EQ(onTop(), Names{"daily"}) << "the mediator's steps wait behind it";

  engine::findObjectOfType<PopupDailyReward>()->Close();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{"rating"});
  engine::findObjectOfType<PopupRating>()->Close();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{"relic"});
  // For the relic and hero pages a skip completes the step, so the next one follows. The build
  // page in the next test behaves differently.
  engine::findObjectOfType<TutorialPageRelic>()->skipTutorial();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{"hero"});
  engine::findObjectOfType<TutorialPageHero>()->skipTutorial();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{});
  EXPECT_FALSE(RatingHelper::canRequestRating()) << "the request day was saved when the popup was made";
}

TEST_F(LobbyStartupQueueTest, AfterALossTheBuildTutorialHoldsTheQueueUntilABuildingIsEquippedOnce) {
  // In the first session after a loss, neither the daily reward nor the rating request shows up in
  // any of the lists below.
  setSession(1);
  SessionRecorder::instance()->setLastGameResult(GameResult::Lose);
  openLobby(2);
  stepSeconds(1.5f);
  EXPECT_EQ(onTop(), Names{"build"}) << "the build tutorial wins over the enhancement guide";
  engine::findObjectOfType<TutorialPageBuild>()->skipTutorial();
  stepSeconds(2);
  EXPECT_EQ(onTop(), Names{}) << "skipped, it still holds the queue";
  // Both events arrive with no frame between them, so the second reaches a step that the first has
  // already completed. It must not carry over and finish the relic step too.
  EventBus::triggerEvent(OnEquippedBuilding{});
  EventBus::triggerEvent(OnEquippedBuilding{});
  stepSeconds(0.5f);
  EXPECT_EQ(onTop(), Names{"relic"}) << "two equips completed the build step once";
  engine::findObjectOfType<TutorialPageRelic>()->skipTutorial();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{"hero"});
  engine::findObjectOfType<TutorialPageHero>()->skipTutorial();
  stepSeconds(1);
  EXPECT_EQ(onTop(), Names{}) << "no enhancement guide after the tutorials";
}

}  // namespace
