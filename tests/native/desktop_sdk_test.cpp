#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "platform/SdkTestSupport.h"
#include "platform/Texts.h"
#include "platform/sdk/AndroidSdkBridge.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/CustomEvent.h"
#include "platform/sdk/KelvaneSDKCallback.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkBridgeProvider.h"

namespace {
using namespace game;
using engine::LogLevel;
using native::AdOutcome;
using native::DesktopSdk;
using sdk_test::Trace;

class DesktopSdkTest : public sdk_test::SdkFixture {
 protected:
  /// The trace of the next frames, each line led by the frame it arrived in (1: the next one).
  Trace frames(int n) {
    // Drops lines left from before, so that only the coming frames are reported.
    trace.clear();
    Trace out;
    for (int f = 1; f <= n; ++f) {
      step();
      // Lines that arrive in the same frame get the same number and keep their order, as in "5
      // onInterstitialAdClose ...".
      for (const std::string& l : trace) out.push_back(std::to_string(f) + " " + l);
      // Emptied after each frame, otherwise a line would be reported again under the next number.
      trace.clear();
    }
    return out;
  }
};

// Calls the operations one after another on a single running bridge and asks only whether the
// native call went through, not what it answered. GetStaticInfo is the exception: its value has to
// be true as well.
TEST_F(DesktopSdkTest, EveryBridgeOperationMeetsAKnownClassAndMethod) {
  start();
  ISdkBridge& b = SdkBridgeProvider::bridge();
  CustomEvent event;
  event.eventName = "e";
  // The lambdas hold the bridge and the event by reference; both are locals that outlive the list.
  const std::vector<std::function<bool()>> ops = {
      [&] { return b.initWithConfig("{}").ok(); },
      [&] { return b.tryLaunchOrOpenAppStore("pkg", "cls", JsonObject{}).ok(); },
      [&] { return b.enableSimpleMode().ok(); },
      [&] { return b.GetSDKVersion().ok(); },
      [&] { return b.SetUseVersion1(true).ok(); },
      [&] { return b.setUmpWithIp(true).ok(); },
      [&] { return b.onResume().ok(); },
      [&] { return b.onPause().ok(); },
      [&] { return b.Log("e", TextMap{}).ok(); },
      [&] { return b.logThirdLevel(3).ok(); },
      [&] { return b.logThirdEvent("e", std::nullopt).ok(); },
      [&] { return b.logThirdEventWithCustomEvent(&event).ok(); },
      [&] { return b.UploadEventToAllPlatform("e", JsonObject{}).ok(); },
      [&] { return b.UploadEventToPlus("e", JsonObject{}).ok(); },
      [&] { return b.GetStaticInfo().ok() && b.GetStaticInfo().value(); },
      [&] { return b.GetUMPParameters().ok(); },
      [&] { return b.IsPrivacyOptionsRequired().ok(); },
      [&] { return b.ShowPrivacyOptionsForm().ok(); },
      [&] { return b.SetDebugGeography(1).ok(); },
      [&] { return b.SetWebAdListener().ok(); },
      [&] { return b.IsWebAdReady().ok(); },
      [&] { return b.ShowUrl().ok(); },
      [&] { return b.ShowAppOpenWithTimeout(2.f).ok(); },
      [&] { return b.HasInterstitial("x").ok(); },
      [&] { return b.ShowInterstitial("x").ok(); },
      [&] { return b.HasReward("x").ok(); },
      [&] { return b.ShowReward("x").ok(); },
      [&] { return b.ShowOrReShowBanner(BannerPosition::BOTTOM).ok(); },
      [&] { return b.HideBanner().ok(); },
      [&] { return b.RemoveBanner().ok(); },
      [&] { return b.SetBannerBackgroundColor(0, 0, 0, 1).ok(); },
      [&] { return b.GetLoadingStatusSummary().ok(); },
      [&] { return b.isLogin().ok(); },
      [&] { return b.getGameAccountId().ok(); },
      [&] { return b.getSessionToken().ok(); },
      [&] { return b.Logout().ok(); },
      [&] { return b.SignOut().ok(); },
      [&] { return b.UploadRoleLogin("1", "s", "r", "n").ok(); },
      [&] { return b.autoLoginAsync(false).ok(); },
      [&] { return b.checkLoginAsync().ok(); },
      [&] { return b.loginWithTypeAsync(LoginType::DEVICE).ok(); },
      [&] { return b.bindWithTypeAsync(LoginType::FACEBOOK).ok(); },
      [&] { return b.unbindWithTypeAsync(LoginType::FACEBOOK).ok(); },
      [&] { return b.getUserInfoAsync().ok(); },
      [&] { return b.getBindTransferCode().ok(); },
      [&] { return b.generateTransferCode().ok(); },
      [&] { return b.bindTransferCode("DESK000001").ok(); },
      [&] { return b.bindTransferCodeAndReLogin("DESK000001").ok(); },
      [&] { return b.shareFacebookAsync("https://example.com", {1}).ok(); },
  };
  // The operations have no names here, so a failure gives the position in the list, counted from
  // 0: operation 0 is initWithConfig.
  for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_TRUE(ops[i]()) << "operation " << i;
  // Every answer it sends has a handler on the receiver (an unhandled one would warn).
  stepFrames(30);
  // Checked after 30 frames because answers arrive later than the calls, and a missing handler
  // shows only when its answer comes in.
  EXPECT_EQ(log().count(LogLevel::Warning), 0);
  // The same question from the native side: the recorder names the class and method of a call that
  // failed.
  for (const auto& c : engine::native::recorder()->calls())
    EXPECT_TRUE(c.result.ok()) << c.className << "." << c.method;
}

// One show and the lines it must produce, each led by its frame number as frames() writes them.
struct ShowCase {
  const char* why;
  bool rewarded;
  std::vector<AdOutcome> queued;  // none: the configured default (complete)
  // Whether an ad is available at all; without one the show fails, whatever was queued.
  bool fill;
  Trace trace;
};

TEST_F(DesktopSdkTest, EachOutcomeEndsAShowAsItSays) {
  // The common tail of most lines: the ad unit and the revenue as the recorder prints it, cut to
  // four characters, so 0.010000 reads "0.01".
  const std::string r = " desktop-rewarded 0.01", i = " desktop-interstitial 0.01";
  const std::vector<ShowCase> cases = {
      {"the default: the reward a few frames in, the close the frame after", true, {}, true,
       {"1 onRewardedVideoAdPlayStart" + r, "4 onReward" + r, "5 onRewardedVideoAdPlayClosed" + r}},
      {"closed early: no reward", true, {AdOutcome::close}, true,
       {"1 onRewardedVideoAdPlayStart" + r, "2 onRewardedVideoAdPlayClosed" + r}},
      {"the reward 0.1 s (six frames) after the close", true, {AdOutcome::rewardAfterClose}, true,
       {"1 onRewardedVideoAdPlayStart" + r, "2 onRewardedVideoAdPlayClosed" + r, "8 onReward" + r}},
      {"a rewarded play failure carries its code as text", true, {AdOutcome::playFail}, true,
       {"1 onRewardedVideoAdPlayFail desktop-rewarded 3 desktop: no ad to play"}},
      {"a load failure", true, {AdOutcome::loadFail}, true,
       {"1 onRewardedVideoAdLoadFailed desktop-rewarded 2 desktop: load failed"}},
      {"without fill the queued outcome waits and the show fails", true, {AdOutcome::close}, false,
       {"1 onRewardedVideoAdPlayFail desktop-rewarded 3 desktop: no ad to play"}},
      {"an interstitial shows and closes, never rewards", false, {}, true,
       {"1 onInterstitialAdShow" + i, "5 onInterstitialAdClose" + i}},
      {"an interstitial play failure carries an int code", false, {AdOutcome::playFail}, true,
       {"1 onInterstitialAdPlayFail desktop-interstitial 3 desktop: no ad to play"}},
      {"an interstitial load failure", false, {AdOutcome::loadFail}, true,
       {"1 onInterstitialAdLoadFailed desktop-interstitial 2 desktop: load failed"}},
  };
  // This also starts the SDK and clears the trace, so the first case begins with nothing pending
  // in it.
  listenToEverything();
  SdkAds& ads = SdkAdsProvider::sdkAds();
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Set anew for each case, since a load failure leaves its format without fill and would spoil
    // the cases after it.
    sim->setFill(c.fill);
    // Has to come before the show, which takes its outcome from the queue.
    for (AdOutcome o : c.queued) sim->queueOutcome(o);
    if (c.rewarded)
      ads.ShowReward("entry");
    else
      ads.ShowInterstitial("entry");
    // The latest expected line comes in frame 8, the reward after the close. Running 12 frames
    // also shows that nothing follows it.
    EXPECT_EQ(frames(12), c.trace);
  }
}

// Fill is lost in two ways. Playing an ad takes it away only until the close, while a failed load
// takes it away until a test sets it again.
TEST_F(DesktopSdkTest, AShowUsesUpTheFillUntilItsCloseAndALoadFailureUntilFillIsSetAgain) {
  start();
  SdkAds& ads = SdkAdsProvider::sdkAds();
  ASSERT_TRUE(ads.HasReward().value());
  ads.ShowReward("entry");
  step();
  EXPECT_FALSE(ads.HasReward().value()) << "playing";
  // Six frames since the show, one more than the default outcome needs to reach its close in frame
  // 5.
  stepFrames(5);
  EXPECT_TRUE(ads.HasReward().value()) << "filled again after the close";
  sim->queueOutcome(AdOutcome::loadFail);
  ads.ShowReward("entry");
  stepFrames(10);
  // Ten frames have passed, more than were enough for the refill above, and the fill is still
  // gone.
  EXPECT_FALSE(ads.HasReward().value());
  EXPECT_TRUE(ads.HasInterstitial().value()) << "the other formats keep their fill";
  // This overload names a format and restores that one alone.
  sim->setFill(DesktopSdk::Format::reward, true);
  EXPECT_TRUE(ads.HasReward().value());
}

TEST_F(DesktopSdkTest, AccountCallsAreAnsweredNextFrameAndFailWhenTold) {
  start();
  SdkAccount& acc = SdkAccount::GetInstance();
  acc.loginWithTypeAsync(LoginType::GOOGLE_PLAY, sdk_test::heard<LoginResult>(trace, "login"),
                         sdk_test::heardFail(trace, "login failed"));
  // Nothing may be answered inside the call itself; callers can rely on their callback running in
  // a later frame.
  EXPECT_TRUE(trace.empty());
  step();
  // "record" means that the success callback was handed a result and not an empty one.
  EXPECT_EQ(trace, (Trace{"login record"}));
  EXPECT_TRUE(acc.isLogin().value());
  EXPECT_GT(acc.getGameAccountId().value(), 0);

  // Takes the name of the native method, which starts in lower case, unlike the method called
  // below.
  sim->failNextCall("generateTransferCode");
  acc.GenerateTransferCode(sdk_test::heard<GenerateTransferCodeResult>(trace, "code"),
                           sdk_test::heardFail(trace, "code failed"));
  step();
  // Only the last line is compared, because the login line is still in the trace. The -1 is the
  // code of the state handed to the failure callback.
  EXPECT_EQ(trace.back(), "code failed -1");

  sim->failNextCall("getSessionToken");  // a query told to fail is a failed native call
  EXPECT_FALSE(acc.getSessionToken().ok());
  // Besides the failed result, the query leaves exactly one error in the log.
  EXPECT_EQ(log().expect(LogLevel::Error, "getSessionToken"), 1);
}

// Codes that can be predicted let other tests name one outright. The number is padded to six
// digits, and the first being 1 shows that the count begins afresh for this test.
TEST_F(DesktopSdkTest, TransferCodesComeFromACounter) {
  start();
  std::vector<std::string> codes;
  for (int n = 0; n < 2; ++n) {
    SdkAccount::GetInstance().GenerateTransferCode(
        [&](const std::optional<GenerateTransferCodeResult>& r) { codes.push_back(r->transferCode.value_or("")); }, {});
    // Each request is answered before the next is made, so the codes are collected in the order of
    // asking.
    step();
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"DESK000001", "DESK000002"}));
}

class DesktopSdkConfigTest : public DesktopSdkTest {
 protected:
  // Replaces the text that SetUp gave the entry object. This works only before start(), as the
  // entry object is started in the first frame.
  void startWith(std::string text) {
    sdk->configText = std::make_shared<engine::TextAsset>("test-config", std::move(text));
    start();
  }
};

TEST_F(DesktopSdkConfigTest, TheConfigurationTextSetsFillOutcomePairsAndAttribution) {
  // The second remoteConfig entry has a key but no value. It is left out with one warning, so one
  // pair of two remains, and the settings beside it still apply.
  startWith(R"({"desktop":{"fill":false,"outcome":"close","remoteConfig":[{"key":"a","value":"1"},{"key":"b"}],
                "attribution":{"attrid":"desk"}}})");
  EXPECT_EQ(log().expect(LogLevel::Warning, "no pair of texts"), 1);
  EXPECT_FALSE(sim->filled(DesktopSdk::Format::reward));
  EXPECT_EQ(sim->settings().outcome, AdOutcome::close);
  // Guards the dereference below, and shows that the pairs can be read at once when start()
  // returns.
  ASSERT_TRUE(sdk->getRemoteConfigSync());
  EXPECT_EQ(sdk->getRemoteConfigSync()->size(), 1u);
  step();  // the attribution is handed on by the dispatcher in the frame it arrives
  ASSERT_TRUE(AttributionStore::GetInstance().GetAttributionInfo());
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->attrid, "desk");
}

// A text that cannot be read must not stop the start: fill is on, the outcome is complete, and the
// init answer still arrives.
TEST_F(DesktopSdkConfigTest, AnUnreadableConfigurationTextGivesTheDefaultsAndAWarning) {
  startWith("<not json>");
  EXPECT_EQ(log().expect(LogLevel::Warning, "no JSON object"), 1);
  EXPECT_TRUE(sim->filled(DesktopSdk::Format::reward));
  EXPECT_EQ(sim->settings().outcome, AdOutcome::complete);
  EXPECT_TRUE(sdk->initReceived());
}

// Needs no fixture, as the parser is a free function. One unknown name refuses the whole list,
// even when the entries before it are good, as in "complete,sometimes".
TEST(DesktopSdkOutcomeList, TheLauncherListIsReadStrictly) {
  struct Case {
    const char* list;
    bool ok;
    std::vector<AdOutcome> outcomes;
    // Kept apart from the outcomes: "nofill" switches the fill off and adds no entry to the list.
    bool nofill;
  };
  const std::vector<Case> cases = {
      {"complete,close,playFail", true, {AdOutcome::complete, AdOutcome::close, AdOutcome::playFail}, false},
      {"nofill", true, {}, true},                                       // fill off, nothing queued
      {"rewardAfterClose,,loadFail", true, {AdOutcome::rewardAfterClose, AdOutcome::loadFail}, false},  // empty entries skipped
      {"Complete", false, {}, false},                                   // names are exact
      {"overlay,close", true, {AdOutcome::overlay, AdOutcome::close}, false},  // the placeholder ad, then a plain close
      {"complete,sometimes", false, {}, false},                         // no such outcome
  };
  for (const Case& c : cases) {
    std::string why;
    auto list = native::parseOutcomeList(c.list, why);
    // Covers both directions: a list that must be refused fails here if it is accepted, and the
    // other way round.
    ASSERT_EQ(list.has_value(), c.ok) << c.list;
    if (!list) {
      EXPECT_NE(why.find("unknown ad outcome"), std::string::npos);
      // A refused list has no outcomes to compare, and reading it would dereference an empty
      // optional.
      continue;
    }
    EXPECT_EQ(list->outcomes, c.outcomes) << c.list;
    EXPECT_EQ(list->nofill, c.nofill) << c.list;
  }
}

}  // namespace
