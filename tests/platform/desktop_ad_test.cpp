// The desktop SDK's placeholder ad over the ad manager: the countdown, its buttons and the touches
// it takes from the screen beneath.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/InputScript.h"
#include "engine/backend/RunOptions.h"
#include "engine/backend/ScriptedRun.h"
#include "engine/backend/TreeDump.h"
#include "engine/core/Scene.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Selectable.h"
#include "native/DesktopAd.h"
#include "platform/AdTestSupport.h"

namespace {

using namespace ad_test;

class DesktopAdTest : public AdFixture {
 protected:
  void SetUp() override {
    AdFixture::SetUp();
    startAds();
  }
  static engine::SceneObject* find(const char* path) { return engine::findObject(path); }
  void click(const char* path) {
    engine::SceneObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(input().tap(*o)) << path;
  }
};

TEST_F(DesktopAdTest, FinishGrantsTheRewardAfterTheCountdown) {
  // A button of the game beneath the ad, where the ad's backdrop is.
  engine::RectTransform& screen = engine::ui::canvas("Screen", 0);
  int beneath = 0;
  engine::ui::button(screen, "Beneath", "Beneath", {1080, 1920}).onClick().add([&] { ++beneath; });

  sim->queueOutcome(AdOutcome::overlay);
  mark();
  showRewarded();
  step();
  ASSERT_NE(find("DesktopAd"), nullptr);
  EXPECT_EQ(find("DesktopAd/Finish"), nullptr);  // not before the countdown ends
  ASSERT_NE(find("DesktopAd/CloseEarly"), nullptr);
  ASSERT_TRUE(input().tap(*find("Screen/Beneath")));
  step();
  EXPECT_EQ(beneath, 0);  // the backdrop took it

  stepFrames(297);  // 5 s of real time are 300 frames from the show
  EXPECT_EQ(find("DesktopAd/Finish"), nullptr);
  step();
  ASSERT_NE(find("DesktopAd/Finish"), nullptr);
  EXPECT_EQ(find("DesktopAd/Countdown"), nullptr);
  click("DesktopAd/Finish");
  mark();
  run(60);
  // The tap lands at +2 (down, then up); the reward arrives at +3 and the close at +4: true the
  // frame after the reward.
  EXPECT_EQ(timeline, (Timeline{"+4 result true", "+4 Hide Rewarded", "+35 source None"}));
  EXPECT_EQ(find("DesktopAd"), nullptr);
  EXPECT_TRUE(sim->filled(DesktopSdk::Format::reward));
}

TEST_F(DesktopAdTest, CloseEarlyGrantsNothing) {
  sim->queueOutcome(AdOutcome::overlay);
  showRewarded();
  stepFrames(60);
  click("DesktopAd/CloseEarly");
  mark();
  run(60);
  // The tap lands at +2, the close arrives at +3; false 0.2 s later.
  EXPECT_EQ(timeline, (Timeline{"+15 result false", "+15 Hide Rewarded", "+34 source None"}));
  EXPECT_EQ(find("DesktopAd"), nullptr);
}

TEST_F(DesktopAdTest, AnInterstitialShowsCloseOnly) {
  sim->queueOutcome(AdOutcome::overlay);
  showInterstitial();
  step();
  for (const char* absent : {"DesktopAd/Finish", "DesktopAd/CloseEarly", "DesktopAd/Countdown"})
    EXPECT_EQ(find(absent), nullptr) << absent;
  click("DesktopAd/Close");
  mark();
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+4 finished", "+4 Hide Interstitial", "+34 source None"}));
}

TEST_F(DesktopAdTest, AScriptedRunFinishesOneAndClosesTheNextEarly) {
  const std::int64_t shown = engine::Time::frameCount();
  const std::string script = "frame " + std::to_string(shown + 310) + " click DesktopAd/Finish\n" + "frame " +
                             std::to_string(shown + 420) + " click DesktopAd/CloseEarly\n";
  std::string error;
  auto parsed = engine::InputScript::parse(script, error);
  ASSERT_TRUE(parsed) << error;
  engine().install(std::make_unique<engine::ScriptedRun>(engine(), engine::RunOptions{}, std::move(*parsed)),
                   {engine::Phase::Time, engine::Phase::EndOfFrame});
  sim->queueOutcome(AdOutcome::overlay);
  sim->queueOutcome(AdOutcome::overlay);
  mark();
  showRewarded();
  step();
  const std::string tree = engine::dumpTree();  // the placeholder sits in the kept scene
  EXPECT_NE(tree.find("[DontDestroyOnLoad]"), std::string::npos);
  EXPECT_NE(tree.find("DesktopAd"), std::string::npos);
  EXPECT_NE(tree.find("CloseEarly"), std::string::npos);
  stepFrames(399);  // the first has answered and settled by now
  showRewarded();
  run(100);
  std::vector<std::string> results;
  for (const std::string& line : timeline)
    if (line.find("result") != std::string::npos) results.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(results, (std::vector<std::string>{"result true", "result false"}));
  EXPECT_EQ(engine::findObject("DesktopAd"), nullptr);
}

}  // namespace
