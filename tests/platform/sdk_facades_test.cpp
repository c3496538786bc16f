#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SdkTestSupport.h"
#include "platform/Texts.h"
#include "platform/sdk/LoginType.h"

namespace {
using namespace game;
using engine::LogLevel;
using sdk_test::Trace;

using SdkFacadeTest = sdk_test::SdkFixture;

TEST_F(SdkFacadeTest, ASecondListenerReplacesTheFirst) {
  start();
  Trace first, second;
  SdkAds& ads = SdkAdsProvider::sdkAds();
  ads.SetKelvaneSDKRewardedVideoListener(std::make_shared<sdk_test::Rewarded>(first));
  ads.SetKelvaneSDKRewardedVideoListener(std::make_shared<sdk_test::Rewarded>(second));
  deliver("onReward", R"({"unitId":"u"})");
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (Trace{"onReward u none"}));
}

TEST_F(SdkFacadeTest, ReadinessWithoutAnEntryAsksWithTheStoredDefaultEntry) {
  SdkAds& ads = SdkAdsProvider::sdkAds();
  ads.HasReward();
  ads.HasInterstitial();
  ads.HasReward("shop");
  ASSERT_EQ(sim->calls().size(), 3u);
  const std::string entry(Texts::sdkDefaultAdEntry);
  EXPECT_EQ(std::get<std::string>(sim->calls()[0].args.at(0)), entry);
  EXPECT_EQ(std::get<std::string>(sim->calls()[1].args.at(0)), entry);
  EXPECT_EQ(std::get<std::string>(sim->calls()[2].args.at(0)), "shop");
}

TEST_F(SdkFacadeTest, TheWebAdListenerSwitchesTheNativeReportsOn) {
  SdkAdsProvider::sdkAds().SetkelvaneSDKWebAdListener(std::make_shared<sdk_test::Web>(trace));
  EXPECT_EQ(sim->callCount("setWebAdListener"), 1);
}

TEST_F(SdkFacadeTest, AFacadeWithoutABridgeSkipsTheAppOpenShowAndRefusesTheRest) {
  SdkAds bare(nullptr);
  EXPECT_TRUE(bare.ShowAppOpenWithTimeout(3.f).ok());
  EXPECT_FALSE(bare.ShowReward("x").ok());
  EXPECT_EQ(log().expect(LogLevel::Error, "SdkAds.ShowReward: no SDK bridge"), 1);
  EXPECT_TRUE(sim->calls().empty());
}

TEST_F(SdkFacadeTest, DeleteAccountSharesTheSignOutPairAndOperation) {
  start();
  SdkAccount& acc = SdkAccount::GetInstance();
  acc.SignOut(sdk_test::heard<SignOutResult>(trace, "a"), sdk_test::heardFail(trace, "b"));
  acc.DeleteAccount(sdk_test::heard<SignOutResult>(trace, "c"), sdk_test::heardFail(trace, "d"));
  step();
  deliver("onSignOutFailed", R"({"code":5})");
  EXPECT_EQ(trace, (Trace{"c record", "c record", "d 5"}));
  EXPECT_EQ(sim->callCount("signOut"), 2);
}

TEST_F(SdkFacadeTest, ResultsGoToTheLatestCallbacksAndARepeatedResultCallsThemAgain) {
  start();
  SdkAccount& acc = SdkAccount::GetInstance();
  acc.loginWithTypeAsync(LoginType::FACEBOOK, sdk_test::heard<LoginResult>(trace, "first"), {});
  acc.loginWithTypeAsync(LoginType::GOOGLE_PLAY, sdk_test::heard<LoginResult>(trace, "second"), {});
  step();
  deliver("loginWithTypeAsyncSuccess", R"({"gameAccountId":9})");
  EXPECT_EQ(trace, (Trace{"second record", "second record", "second record"}));
}

}  // namespace
