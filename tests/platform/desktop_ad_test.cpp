// The desktop SDK's placeholder ad over the ad manager: the countdown, its buttons and the touches
// it takes from the screen beneath.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
