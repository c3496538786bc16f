// The screens' ad gate over the ad manager and the desktop SDK: which callback runs and when, and
// what reaches analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AdsFree.h"
#include "platform/AdTestSupport.h"
#include "ui/AdHelper.h"

namespace {

using namespace ad_test;

// Each test marks a start, asks for an ad through the helper, runs frames and then compares the
// whole timeline, so a late, missing or extra callback fails as surely as a wrong one. The
// callbacks only leave notes, and an entry such as "+5 success" means five frames after the mark.
class AdHelperTest : public AdFixture {
 protected:
  void askRewarded() {
    // The source is looked at straight after the call, before a frame runs, which is how "+0
    // source Ad" gets into the timeline.
    game::AdHelper::showRewardedVideoValidated(
        "ItemTest", [this] { note("success"); }, [this] { note("failed"); });
    lookAtSource();
  }
};

TEST_F(AdHelperTest, RewardedAsksFrameByFrame) {
  struct Case {
    const char* name;
    bool fill;
    AdOutcome outcome;
    Timeline expected;
    std::vector<std::string> analytics;
  };
  // At 60 frames per second, an early close at +2 plus the 0.2 s wait (12 frames) gives the
  // failure at +14, and the close plus one frame and 0.5 s (30 frames) gives the source reset at
  // +33.
  const std::vector<Case> cases = {
      // Paid the frame after the reward, then reported as watched.
      {"watched", true, AdOutcome::complete,
       {"+0 Show Rewarded", "+0 source Ad", "+5 success", "+5 Hide Rewarded", "+36 source None"},
       {"addDesignEvent ad_show:Kto:Rewarded", "addAdEvent Request RewardedVideo kelvane ItemTest",
        "addAdEvent RewardReceived RewardedVideo kelvane ItemTest"}},
      // Closed without a reward: the failure callback, nothing reported as watched.
      {"closed early", true, AdOutcome::close,
       {"+0 Show Rewarded", "+0 source Ad", "+14 failed", "+14 Hide Rewarded", "+33 source None"},
       {"addDesignEvent ad_show:Kto:Rewarded", "addAdEvent Request RewardedVideo kelvane ItemTest"}},
      // Nothing ready: neither callback, ever; the request is still reported.
      {"not ready", false, AdOutcome::complete, {}, {"addAdEvent Request RewardedVideo kelvane ItemTest"}},
  };
  startAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim->setFill(c.fill);
    sim->queueOutcome(c.outcome);
    // Cleared for each case because the lines are compared as a complete list.
    sim->analytics().clear();
    mark();
    askRewarded();
    // Sixty frames reach past the last expected entry at +36 and give the not-ready case a full
    // second to stay silent.
    run(60);
    EXPECT_EQ(timeline, c.expected);
    EXPECT_EQ(sim->analytics().lines(), c.analytics);
  }
}

TEST_F(AdHelperTest, AnAdFreePlayerIsPaidAtOnceAndSeesNoAd) {
  startAds();
  game::setAdsFree(true);
  // Taken after the start, so the later comparison measures only what the two requests add.
  const int shows = sim->callCount("showReward") + sim->callCount("showInterstitial");
  sim->analytics().clear();
  mark();
  askRewarded();
  game::AdHelper::showInterstitialAdValidated([this] { note("finished"); });
  run(30);
  // Both notes carry +0 because the callbacks run inside the calls, in call order.
  EXPECT_EQ(timeline, (Timeline{"+0 success", "+0 finished"}));
  EXPECT_EQ(sim->callCount("showReward") + sim->callCount("showInterstitial"), shows);
  EXPECT_TRUE(sim->analytics().lines().empty()) << "nothing shown, nothing reported";
}

TEST_F(AdHelperTest, InterstitialsWaitForTheAdOrFinishAtOnceAndLoadTheNext) {
  startAds();
  sim->queueOutcome(AdOutcome::complete);
  mark();
  game::AdHelper::showInterstitialAdValidated([this] { note("finished"); });
  lookAtSource();
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+0 Show Interstitial", "+0 source Ad", "+6 finished", "+6 Hide Interstitial",
                                "+36 source None"}));

  sim->setFill(DesktopSdk::Format::interstitial, false);
  stepFrames(60);
  // Confirms no load is pending, so the loading state seen at the end must come from the show
  // request.
  EXPECT_FALSE(manager().isInterstitialLoading());
  mark();
  game::AdHelper::showInterstitialAdValidated([this] { note("finished"); });
  EXPECT_EQ(timeline, Timeline{"+0 finished"});
  EXPECT_TRUE(manager().isInterstitialLoading()) << "a load is asked for the next one";
}

}  // namespace
