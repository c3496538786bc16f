// The SDK ad adapter: one registration, each SDK callback to its format's handler, readiness from
// the SDK, and the app-open gate with its real-time clear.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "platform/AdManager.h"
#include "platform/SdkAdAdapter.h"
#include "platform/SdkTestSupport.h"
#include "platform/sdk/SdkAds.h"

namespace {

using game::AdEventType;
using game::AdFormat;
using game::SdkAdAdapter;
using native::DesktopSdk;

class SdkAdAdapterTest : public sdk_test::SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    start();
    adapter = SdkAdAdapter::create();
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
      game::AdEventHandler h = [this, f](AdEventType t, const std::string& m) {
        heard.push_back(engine::enumName(f) + " " + engine::enumName(t) + (m.empty() ? "" : " " + m));
      };
      switch (f) {
        case AdFormat::Interstitial: adapter->initInterstitial(h); break;
        case AdFormat::Rewarded: adapter->initRewarded(h); break;
        case AdFormat::Banner: adapter->initBanner(h); break;
        case AdFormat::AppOpen: adapter->initAppOpen(h); break;
      }
    }
  }
  std::shared_ptr<SdkAdAdapter> adapter;
  std::vector<std::string> heard;
};

TEST_F(SdkAdAdapterTest, OneRegistrationServesEveryFormat) {
  game::SdkAds& ads = game::SdkAdsProvider::sdkAds();
  EXPECT_TRUE(adapter->listenersRegistered());
  EXPECT_EQ(ads.GetKelvaneSDKInterstitialAdListener().get(), adapter.get());
  EXPECT_EQ(ads.GetKelvaneSDKBannerAdListener().get(), adapter.get());
  // Another adapter takes the slots over; the first keeps its handlers.
  auto other = SdkAdAdapter::create();
  other->initRewarded([](AdEventType, const std::string&) {});
  EXPECT_EQ(ads.GetKelvaneSDKRewardedVideoListener().get(), other.get());
  EXPECT_TRUE(adapter->hasHandler(AdFormat::Interstitial));
  EXPECT_TRUE(adapter->hasHandler(AdFormat::Rewarded));
}

TEST_F(SdkAdAdapterTest, EachSdkCallbackReachesItsFormat) {
  const std::string fail = R"({"unitId":"u","errorCode":2,"errorMsg":"why"})";
  const std::string info = R"({"unitId":"u"})";
  struct Case {
    const char* message;
    std::string text;
    const char* expected;  // the handler's line, or "" for none
  };
  const std::vector<Case> cases = {
      {"onInterstitialAdLoaded", info, "Interstitial LoadSucceeded"},
      {"onInterstitialAdLoadFailed", fail, "Interstitial LoadFailed why"},
      {"onInterstitialAdShow", info, ""},
      {"onInterstitialAdClick", info, ""},
      {"onInterstitialAdPlayFail", fail, "Interstitial ShowFailed why"},
      {"onInterstitialAdClose", info, "Interstitial Closed"},
      {"onRewardedVideoAdLoaded", info, "Rewarded LoadSucceeded"},
      {"onRewardedVideoAdLoadFailed", fail, "Rewarded LoadFailed why"},
      {"onRewardedVideoAdPlayStart", info, ""},
      {"onRewardedVideoAdPlayClicked", info, ""},
      // the one failure whose code is a text, and whose message is "message"
      {"onRewardedVideoAdPlayFail", R"({"unitId":"u","code":"3","message":"why"})", "Rewarded ShowFailed why"},
      {"onRewardedVideoAdPlayClosed", info, "Rewarded Closed"},
      {"onReward", info, "Rewarded Rewarded"},
      {"onAdLoaded", info, "Banner LoadSucceeded"},
      {"onAdLoadFailed", fail, "Banner LoadFailed why"},
      {"onAdImpress", info, "Banner ShowSucceeded"},
      {"onAdClick", info, ""},
      {"onAppOpenAdLoaded", info, "AppOpen LoadSucceeded"},
      {"onAppOpenAdLoadFailed", fail, "AppOpen LoadFailed why"},
      {"onAppOpenAdShow", info, "AppOpen ShowSucceeded"},
      {"onAppOpenAdClick", info, ""},
      {"onAppOpenAdClose", info, "AppOpen Closed"},
      {"onAppOpenAdTimeout", info, "AppOpen ShowFailed"},
  };
  for (const Case& c : cases) {
    heard.clear();
    deliver(c.message, c.text);
    EXPECT_EQ(heard, *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{}) << c.message;
  }
  // Destroyed: the callbacks still reach it and are dropped.
  adapter->destroy();
  heard.clear();
  for (const Case& c : cases) deliver(c.message, c.text);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SdkAdAdapterTest, ReadinessAndLoadsFollowTheSdk) {
  EXPECT_TRUE(adapter->isRewardedReady());
  EXPECT_TRUE(adapter->isInterstitialReady());
  adapter->loadRewarded();  // the SDK holds one: the answer comes at once
  EXPECT_EQ(heard, std::vector<std::string>{"Rewarded LoadSucceeded"});
  sim->setFill(false);
  heard.clear();
  adapter->loadRewarded();
  adapter->loadInterstitial();  // the SDK loads on its own
  step();
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(adapter->isRewardedReady());
  EXPECT_FALSE(adapter->isInterstitialReady());
}

TEST_F(SdkAdAdapterTest, AppOpenReadinessWaitsHalfARealSecondAfterAClose) {
  game::AdManager::instance();  // the host of the delayed clear
  EXPECT_TRUE(adapter->isAppOpenReady());
  adapter->showAppOpen();  // marks an ad as showing, asks the SDK nothing
  EXPECT_EQ(sim->callCount("showAppOpenWithTimeout"), 0);
  EXPECT_FALSE(adapter->isAppOpenReady());
  deliver("onAppOpenAdTimeout", R"({"unitId":"u"})");
  EXPECT_TRUE(adapter->isAppOpenReady());
  // An interstitial show keeps it false until an app-open ad closes; the clear runs in real time,
  // so a game stopped at time scale 0 does not hold it.
  adapter->showInterstitial();
  EXPECT_TRUE(SdkAdAdapter::isAdShowing());
  engine::Time::setTimeScale(0);
  deliver("onAppOpenAdClose", R"({"unitId":"u"})");
  stepFrames(29);
  EXPECT_FALSE(adapter->isAppOpenReady());
  step();
  EXPECT_TRUE(adapter->isAppOpenReady());
}

}  // namespace
