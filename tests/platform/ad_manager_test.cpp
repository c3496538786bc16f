// The ad manager frame by frame at 60 frames per second over the desktop SDK: the start, the
// rewarded and interstitial shows, the development switch and the network fallback.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/Testing.h"
#include "engine/core/Trace.h"
#include "engine/testing/LogCapture.h"
#include "platform/AdNetworkAdapter.h"
#include "platform/AdTestSupport.h"
#include "platform/SdkAdAdapter.h"
#include "platform/sdk/SdkAds.h"

namespace {

using namespace ad_test;
using engine::LogLevel;

class AdManagerTest : public AdFixture {};

TEST_F(AdManagerTest, StartSetsUpOneSharedAdapterAfterTheStartStep) {
  manager().startupInit();
  // Before the set-up nothing is ready: an interstitial show calls back before it returns, a
  // rewarded show does nothing.
  bool finished = false;
  AdManager::showInterstitialAd([&] { finished = true; });
  EXPECT_TRUE(finished);
  EXPECT_FALSE(AdManager::isInterstitialAdReady());
  EXPECT_FALSE(AdManager::isRewardedAdReady());
  const std::int64_t asked = engine::Time::frameCount();
  ASSERT_TRUE(stepUntil([this] { return manager().adapter(AdFormat::Rewarded) != nullptr; }, 60));
  EXPECT_EQ(engine::Time::frameCount() - asked, 12);  // 0.1 s to the start step, 0.1 s more to the set-up

  const auto& shared = manager().adapter(AdFormat::Interstitial);
  ASSERT_TRUE(shared);
  EXPECT_EQ(manager().adapter(AdFormat::Rewarded), shared);
  EXPECT_FALSE(manager().adapter(AdFormat::Banner));
  EXPECT_FALSE(manager().adapter(AdFormat::AppOpen));
  EXPECT_EQ(manager().networkName(AdFormat::Rewarded), "Kto");
  game::SdkAds& ads = game::SdkAdsProvider::sdkAds();
  auto* sdkAdapter = dynamic_cast<game::SdkAdAdapter*>(shared.get());
  ASSERT_NE(sdkAdapter, nullptr);
  EXPECT_EQ(ads.GetKelvaneSDKAppOpenAdListener().get(), sdkAdapter);
  EXPECT_EQ(ads.GetKelvaneSDKRewardedVideoListener().get(), sdkAdapter);
  EXPECT_EQ(ads.GetKelvaneSDKInterstitialAdListener().get(), sdkAdapter);
  EXPECT_EQ(ads.GetKelvaneSDKBannerAdListener().get(), sdkAdapter);
  EXPECT_FALSE(ads.getKelvaneSDKWebAdListener());
  EXPECT_TRUE(AdManager::isRewardedAdReady());
  EXPECT_EQ(log().count(LogLevel::Info, "rewarded shares the interstitial adapter: Kto Kto"), 1);

  // The first rewarded load 5 s after the set-up; the first interstitial load 10 s after it, asked
  // only when none is ready.
  sim->setFill(DesktopSdk::Format::interstitial, false);
  const int hasRewardBefore = sim->callCount("hasReward");
  stepFrames(299);
  EXPECT_EQ(sim->callCount("hasReward"), hasRewardBefore);
  step();
  EXPECT_EQ(sim->callCount("hasReward"), hasRewardBefore + 1);
  stepFrames(299);
  EXPECT_FALSE(manager().isInterstitialLoading());
  step();
  EXPECT_TRUE(manager().isInterstitialLoading());

  // A second start changes nothing.
  manager().startupInit();
  stepFrames(30);
  EXPECT_EQ(manager().adapter(AdFormat::Interstitial), shared);
  EXPECT_EQ(manager().adapter(AdFormat::Rewarded), shared);
}

struct RewardedCase {
  const char* name;
  AdOutcome outcome;
  Timeline expected;
};

TEST_F(AdManagerTest, RewardedShowsFrameByFrame) {
  const std::vector<RewardedCase> cases = {
      // Reward at +4, close at +5: true the frame after the reward; the source reset one frame
      // plus 0.5 s after the close; the 0.2 s check finds the reward and does nothing.
      {"watched", AdOutcome::complete,
       {"+0 Show Rewarded", "+0 source Ad", "+5 result true", "+5 Hide Rewarded", "+36 source None"}},
      // Close at +2 without a reward: false 0.2 s later.
      {"closed early", AdOutcome::close,
       {"+0 Show Rewarded", "+0 source Ad", "+14 result false", "+14 Hide Rewarded", "+33 source None"}},
      // Close at +2, the reward 0.1 s later at +8: still earned, true one frame later.
      {"reward after the close", AdOutcome::rewardAfterClose,
       {"+0 Show Rewarded", "+0 source Ad", "+9 result true", "+9 Hide Rewarded", "+33 source None"}},
      // Play failure at +1: false one frame later, the source reset one more frame later.
      {"play failure", AdOutcome::playFail,
       {"+0 Show Rewarded", "+0 source Ad", "+2 result false", "+2 Hide Rewarded", "+3 source None"}},
  };
  startAds();
  for (const RewardedCase& c : cases) {
    sim->setFill(true);
    sim->queueOutcome(c.outcome);
    const int shows = sim->callCount("showReward");
    sim->analytics().clear();
    mark();
    showRewarded();
    run(60);
    EXPECT_EQ(timeline, c.expected) << c.name;
    EXPECT_EQ(sim->callCount("showReward"), shows + 1) << c.name;
    EXPECT_EQ(sim->analytics().lines(), std::vector<std::string>{"addDesignEvent ad_show:Kto:Rewarded"}) << c.name;
  }
}

TEST_F(AdManagerTest, AWatchedShowIsTracedStepByStep) {
  startAds();
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_ad_manager_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  sim->queueOutcome(AdOutcome::complete);
  showRewarded();
  stepFrames(40);
  engine::trace::close();
  std::ifstream in(path);
  // The ad and analytics lines, an adapter event with its name.
  auto field = [](const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\":\"");
    if (at == std::string::npos) return std::string();
    const std::size_t from = at + key.size() + 4;
    return line.substr(from, line.find('"', from) - from);
  };
  std::vector<std::string> kinds;
  for (std::string line; std::getline(in, line);) {
    const std::string kind = field(line, "kind");
    if (kind.rfind("ad.", 0) == 0 || kind == "analytics")
      kinds.push_back(kind == "ad.event" ? kind + " " + field(line, "event") : kind);
  }
  std::remove(path.c_str());
  // The reward at +4; at +5 the close and the next ad already held, then the result and Hide.
  EXPECT_EQ(kinds, (std::vector<std::string>{"ad.show", "analytics", "ad.event Rewarded", "ad.event Closed",
                                             "ad.event LoadSucceeded", "ad.result", "ad.hide"}));
}

TEST_F(AdManagerTest, ARewardedShowWithoutAReadyAdDoesNothing) {
  startAds();
  sim->setFill(DesktopSdk::Format::reward, false);
  mark();
  showRewarded();
  run(60);
  EXPECT_TRUE(timeline.empty());
  EXPECT_EQ(sim->callCount("showReward"), 0);
}

TEST_F(AdManagerTest, SkipAllAdsAnswersTrueWithoutTheNetwork) {
  startAds();
  game::Testing::instance()->skipAllAds = true;
  sim->setFill(false);
  EXPECT_TRUE(AdManager::isRewardedAdReady());
  EXPECT_FALSE(AdManager::isInterstitialAdReady());  // still asks the adapter
  sim->analytics().clear();
  mark();
  showRewarded();
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+0 Show Rewarded", "+1 result true", "+1 Hide Rewarded"}));
  // The interstitial: finished one frame later, the tracker asked for a reset 0.5 s after that.
  mark();
  showInterstitial();
  EXPECT_EQ(AdManager::lastTimeShowInterstitial(), static_cast<float>(engine::Time::time()));
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+0 Show Interstitial", "+1 finished", "+1 Hide Interstitial"}));
  EXPECT_EQ(sim->callCount("showReward") + sim->callCount("showInterstitial"), 0);
  EXPECT_TRUE(sim->analytics().lines().empty());
}

TEST_F(AdManagerTest, ASecondShowReplacesThePendingCallback) {
  startAds();
  game::Testing::instance()->skipAllAds = true;
  int first = 0;
  int second = 0;
  AdManager::showRewardedVideo([&](bool) { ++first; });
  AdManager::showRewardedVideo([&](bool) { ++second; });
  stepFrames(30);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdManagerTest, ACallbackThatThrowsEndsOnlyItsOwnRoutine) {
  startAds();
  sim->queueOutcome(AdOutcome::playFail);
  AdManager::showRewardedVideo([](bool) { throw std::runtime_error("caller broke"); });
  stepFrames(5);
  EXPECT_EQ(log().expect(LogLevel::Exception, "caller broke"), 1);
  EXPECT_EQ(tracker->pausingSource(), IngamePausingSource::None);  // its own routine still reset it
  // The slot was cleared before the call: the next show answers normally.
  sim->queueOutcome(AdOutcome::complete);
  mark();
  showRewarded();
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+0 Show Rewarded", "+0 source Ad", "+5 result true", "+5 Hide Rewarded",
                                "+36 source None"}));
}

TEST_F(AdManagerTest, InterstitialShowsFrameByFrame) {
  startAds();
  // Shown at +0, closed at +5: finished one frame later, the source reset one frame plus 0.5 s
  // after the close.
  sim->queueOutcome(AdOutcome::complete);
  mark();
  showInterstitial();
  EXPECT_EQ(AdManager::lastTimeShowInterstitial(), static_cast<float>(engine::Time::time()));
  run(60);
  EXPECT_EQ(timeline, (Timeline{"+0 Show Interstitial", "+0 source Ad", "+6 finished", "+6 Hide Interstitial",
                                "+36 source None"}));
  // Not ready: the callback at once, nothing published.
  sim->setFill(DesktopSdk::Format::interstitial, false);
  mark();
  showInterstitial();
  EXPECT_EQ(timeline, Timeline{"+0 finished"});
}

TEST_F(AdManagerTest, BannerAndAppOpenAreNeverSetUp) {
  startAds();
  int shown = 0;
  AdManager::loadAndShowBannerAd([&] { ++shown; });
  bool finished = false;
  AdManager::showAppOpenAd([&] { finished = true; });
  EXPECT_TRUE(finished);
  stepFrames(10);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  EXPECT_EQ(sim->callCount("showOrReShowBanner") + sim->callCount("showAppOpenWithTimeout"), 0);
}

TEST_F(AdManagerTest, ALoadFailureOnTheOnlyNetworkIsLoggedAndKeepsTheSharedAdapter) {
  startAds();
  const auto shared = manager().adapter(AdFormat::Rewarded);
  sim->analytics().clear();
  deliver("onRewardedVideoAdLoadFailed", R"({"unitId":"u","errorCode":2,"errorMsg":"no fill"})");
  deliver("onInterstitialAdLoadFailed", R"({"unitId":"u","errorCode":2,"errorMsg":"no fill"})");
  step();
  EXPECT_EQ(sim->analytics().lines(), (std::vector<std::string>{"addDesignEvent ad_load_failed:Rewarded:no fill",
                                                                "addDesignEvent ad_load_failed:Interstitial:no fill"}));
  EXPECT_EQ(log().count(LogLevel::Warning, "ad load failed: Rewarded Kto: no fill"), 1);
  EXPECT_EQ(manager().adapter(AdFormat::Rewarded), shared);
  EXPECT_EQ(manager().adapter(AdFormat::Interstitial), shared);
  EXPECT_TRUE(shared->hasHandler(AdFormat::Rewarded));
  EXPECT_TRUE(shared->hasHandler(AdFormat::Interstitial));
  EXPECT_EQ(manager().priorityCursor(AdFormat::Rewarded), 1);
  EXPECT_TRUE(AdManager::isRewardedAdReady());
}

struct FallbackCase {
  const char* name;
  int interstitialList;
  bool destroyed;  // the failing format's adapter had its handlers cleared
};

TEST_F(AdManagerTest, ALoadFailureMovesToTheNextNetworkOfTheList) {
  const std::vector<FallbackCase> cases = {
      // The rewarded format alone on network 5: its adapter is destroyed.
      {"own adapter", 0, true},
      // The interstitial format holds the same object: it is left alone.
      {"shared adapter", 35, false},
  };
  for (const FallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    manager().startPriorities = {c.interstitialList, 35, 0, 0};
    startAds();
    const auto before = manager().adapter(AdFormat::Rewarded);
    deliver("onRewardedVideoAdLoadFailed", R"({"unitId":"u","errorCode":2,"errorMsg":"no fill"})");
    step();
    EXPECT_FALSE(manager().adapter(AdFormat::Rewarded));  // network 3 has no adapter
    EXPECT_EQ(manager().priorityCursor(AdFormat::Rewarded), 10);
    EXPECT_EQ(before->hasHandler(AdFormat::Rewarded), !c.destroyed);
    // Never ready again, not even after the reload 5 s later.
    stepSeconds(6);
    EXPECT_FALSE(AdManager::isRewardedAdReady());
    if (!c.destroyed) continue;
    // A late SDK callback reaches the destroyed adapter and is dropped.
    mark();
    deliver("onReward", R"({"unitId":"u"})");
    run(5);
    EXPECT_TRUE(timeline.empty());
  }
}

TEST_F(AdManagerTest, AnInterstitialWhoseLastNetworkFailedStaysLoading) {
  startAds();
  sim->setFill(DesktopSdk::Format::interstitial, false);
  AdManager::loadInterstitialAd();
  EXPECT_TRUE(manager().isInterstitialLoading());
  deliver("onInterstitialAdLoadFailed", R"({"unitId":"u","errorCode":2,"errorMsg":"no fill"})");
  stepSeconds(11);
  EXPECT_TRUE(manager().isInterstitialLoading());
  deliver("onInterstitialAdLoaded", R"({"unitId":"u"})");
  EXPECT_FALSE(manager().isInterstitialLoading());
}

}  // namespace
