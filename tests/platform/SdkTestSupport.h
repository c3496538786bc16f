/*
 * Turns everything the SDK layer reports into lines of text that a test can compare as a whole.
 * The show overloads write single values, line() joins them behind the message name, and the
 * recorders append the result to the trace of the fixture. SetUp installs the simulator and
 * creates the entry object but runs no frame, so a test can still change the configuration. After
 * that a test calls either start() or listenToEverything(), and then steps frames and reads the
 * trace.
 */
#pragma once
// A running SDK layer for tests: the desktop SDK as the native side, the entry object started
// with a configuration text, and recorders on every listener, callback and delegate, each
// writing one line of the form "<message> <what it was handed>" to a shared trace.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/TextAsset.h"
#include "engine/testing/Fixture.h"
#include "native/DesktopSdk.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkAccount.h"
#include "platform/sdk/SdkAdListeners.h"
#include "platform/sdk/SdkAds.h"

namespace sdk_test {

using Trace = std::vector<std::string>;

// A missing text reads "null" while an empty one stays empty, so the trace tells the two apart.
inline std::string show(const game::AdText& t) { return t.value_or("null"); }
// std::to_string writes six decimals and the first four characters are kept, so the value is cut
// and not rounded: 0.019 becomes "0.019000" and then "0.01". Without ad information it reads
// "none".
inline std::string show(const game::AdInfo& i) { return i ? std::to_string(i->revenue).substr(0, 4) : "none"; }
// Lets number codes go through line() like texts. In the trace a code 3 and a code "3" look the
// same.
inline std::string show(int i) { return std::to_string(i); }

// The show overloads must stand above this template. For an int there is no argument-dependent
// lookup, so only overloads declared before this point are found.
template <class... A>
std::string line(const char* name, const A&... args) {
  // The arguments follow from left to right, each after one space: onReward with the unit
  // desktop-rewarded and a revenue of 0.01 gives "onReward desktop-rewarded 0.01".
  std::string out = name;
  ((out += " ", out += show(args)), ...);
  return out;
}

// Records the rewarded video messages. It overrides the methods of the listener interface, so a
// change of a signature there is caught by the compiler.
struct Rewarded : game::KelvaneSDKRewardedVideoListener {
  explicit Rewarded(Trace& t) : t(t) {}
  // A reference and not a copy: the recorders share one trace, which keeps the order of messages
  // across listeners. The trace has to outlive the recorder.
  Trace& t;
  void onRewardedVideoAdPlayStart(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onRewardedVideoAdPlayStart", u, i)); }
  // The code of a play failure comes as text here, while the load failure below carries an int.
  void onRewardedVideoAdPlayFail(const game::AdText& u, const game::AdText& c, const game::AdText& m) override { t.push_back(line("onRewardedVideoAdPlayFail", u, c, m)); }
  void onRewardedVideoAdPlayClosed(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onRewardedVideoAdPlayClosed", u, i)); }
  void onRewardedVideoAdPlayClicked(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onRewardedVideoAdPlayClicked", u, i)); }
  void onRewardedVideoAdLoaded(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onRewardedVideoAdLoaded", u, i)); }
  void onRewardedVideoAdLoadFailed(const game::AdText& u, int c, const game::AdText& m) override { t.push_back(line("onRewardedVideoAdLoadFailed", u, c, m)); }
  void onReward(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onReward", u, i)); }
};

// Works as the rewarded recorder does, but both of its failure messages carry an int code.
struct Interstitial : game::KelvaneSDKInterstitialAdListener {
  explicit Interstitial(Trace& t) : t(t) {}
  Trace& t;
  void onInterstitialAdShow(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onInterstitialAdShow", u, i)); }
  void onInterstitialAdClose(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onInterstitialAdClose", u, i)); }
  void onInterstitialAdClick(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onInterstitialAdClick", u, i)); }
  void onInterstitialAdLoaded(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onInterstitialAdLoaded", u, i)); }
  void onInterstitialAdLoadFailed(const game::AdText& u, int c, const game::AdText& m) override { t.push_back(line("onInterstitialAdLoadFailed", u, c, m)); }
  void onInterstitialAdPlayFail(const game::AdText& u, int c, const game::AdText& m) override { t.push_back(line("onInterstitialAdPlayFail", u, c, m)); }
};

struct Banner : game::KelvaneSDKBannerAdListener {
  explicit Banner(Trace& t) : t(t) {}
  Trace& t;
  void onAdImpress(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAdImpress", u, i)); }
  void onAdClick(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAdClick", u, i)); }
  void onAdLoaded(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAdLoaded", u, i)); }
  void onAdLoadFailed(const game::AdText& u, int c, const game::AdText& m) override { t.push_back(line("onAdLoadFailed", u, c, m)); }
};

// The timeout is the one message here with nothing but the ad unit; the others add ad information
// or a code and a message.
struct AppOpen : game::KelvaneSDKAppOpenAdListener {
  explicit AppOpen(Trace& t) : t(t) {}
  Trace& t;
  void onAppOpenAdTimeout(const game::AdText& u) override { t.push_back(line("onAppOpenAdTimeout", u)); }
  void onAppOpenAdShow(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAppOpenAdShow", u, i)); }
  void onAppOpenAdClose(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAppOpenAdClose", u, i)); }
  void onAppOpenAdClick(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAppOpenAdClick", u, i)); }
  void onAppOpenAdLoaded(const game::AdText& u, const game::AdInfo& i) override { t.push_back(line("onAppOpenAdLoaded", u, i)); }
  void onAppOpenAdLoadFailed(const game::AdText& u, int c, const game::AdText& m) override { t.push_back(line("onAppOpenAdLoadFailed", u, c, m)); }
};

// These messages name no ad unit and carry no ad information. Those without an argument are
// written as the bare name, with no space after it.
struct Web : game::KelvaneSDKWebAdListener {
  explicit Web(Trace& t) : t(t) {}
  Trace& t;
  void onWebAdLoaded() override { t.push_back("onWebAdLoaded"); }
  void onWebAdLoadFailed(const game::AdText& m) override { t.push_back(line("onWebAdLoadFailed", m)); }
  void onWebAdClose() override { t.push_back("onWebAdClose"); }
  void onWebAdPlayStart() override { t.push_back("onWebAdPlayStart"); }
  void onWebAdPlayFailed(const game::AdText& m) override { t.push_back(line("onWebAdPlayFailed", m)); }
  void onWebAdReward(const game::AdText& m) override { t.push_back(line("onWebAdReward", m)); }
};

/// A callback that writes "<name> record" or "<name> none".
template <class R>
game::SdkCallback<R> heard(Trace& t, std::string name) {
  // The name is captured by value because the callback runs in a later frame, when the argument is
  // gone. The trace is captured by reference, so it must still exist then.
  return [&t, name](const std::optional<R>& r) { t.push_back(name + (r ? " record" : " none")); };
}
// Needs no template, since failures come with the same state type whatever the call was.
inline game::SdkFailCallback heardFail(Trace& t, std::string name) {
  // Writes the code after the name, as in "code failed -1", or "none" when no state was handed
  // over.
  return [&t, name](const std::optional<game::State>& s) { t.push_back(name + " " + (s ? std::to_string(s->code) : "none")); };
}

class SdkFixture : public engine::testing::Fixture {
 protected:
  /// The configuration text the entry object starts with.
  virtual std::string configText() const { return R"({"desktop":{"remoteConfig":[{"key":"k","value":"v"}]}})"; }

  void SetUp() override {
    Fixture::SetUp();
    // Comes before the entry object is created, so the native side is in place when that object
    // starts.
    sim = &native::DesktopSdk::install();
    auto obj = engine::SceneObject::create("KelvaneSDK");
    sdk = &obj->addComponent<game::KelvaneSDK>();
    // Set before any frame has run, because the entry object starts in the first one. The virtual
    // configText() is called here and not in a constructor, so the override of a derived fixture
    // takes effect.
    sdk->configText = std::make_shared<engine::TextAsset>("test-config", configText());
  }

  /// Frame 1 starts the entry object, frame 2 brings the native side's answers.
  void start() { stepFrames(2); }

  /// Every listener, delegate and callback set to write to the trace before the start (so the
  /// remote configuration listener stays queued), then the trace cleared once the start and the
  /// answers to setting them have arrived.
  void listenToEverything() {
    using namespace game;
    SdkAds& ads = SdkAdsProvider::sdkAds();
    // Each recorder is handed over as a shared pointer and writes into the trace of this fixture.
    ads.SetKelvaneSDKRewardedVideoListener(std::make_shared<Rewarded>(trace));
    ads.SetKelvaneSDKInterstitialAdListener(std::make_shared<Interstitial>(trace));
    ads.SetKelvaneSDKBannerAdListener(std::make_shared<Banner>(trace));
    ads.SetKelvaneSDKAppOpenAdListener(std::make_shared<AppOpen>(trace));
    ads.SetkelvaneSDKWebAdListener(std::make_shared<Web>(trace));
    ads.SetAdvertisingActiveListenter([this](const AdText& t) { trace.push_back(line("onAdActive", t)); });
    // Delegates that get a whole record write only whether there was one; its fields are left to
    // tests that look at them.
    sdk->setInitSuccessDelegate(
        [this](const std::optional<InitSuccessResult>& r) { trace.push_back(r ? "sdkInitSuccess record" : "sdkInitSuccess none"); });
    // Writes the number of pairs: with the default configuration text, which has one, the line is
    // "onlineConfigComplete 1".
    sdk->getRemoteConfigAsync([this](const std::optional<OnlineConfigResult>& r) {
      trace.push_back(r ? "onlineConfigComplete " + std::to_string(r->data.size()) : "onlineConfigComplete none");
    });
    // Only the number of members is written, so the expected line does not depend on their order.
    sdk->setAppJumpDelegate([this](const std::optional<JsonObject>& m) {
      trace.push_back(m ? "onAppJumpCallback " + std::to_string(m->size()) : "onAppJumpCallback none");
    });
    sdk->setShowPrivacyOptionsFormDelegate([this](const std::optional<State>& s) {
      trace.push_back(s ? "onShowPrivacyOptionsForm " + std::to_string(s->code) : "onShowPrivacyOptionsForm none");
    });
    // The link and the empty list are mere fillers; the call is made for the two callbacks it
    // sets.
    sdk->shareFacebook("u", {}, [this](const std::string& s) { trace.push_back("shareFacebookAsyncSuccess " + s); },
                       heardFail(trace, "shareFacebookAsyncFail"));
    sdk->SetAttributionInfoListener([this](const std::optional<AttributionInfo>& a) {
      trace.push_back(a ? "setAttributionInfo " + a->attrid.value_or("null") : "setAttributionInfo none");
    });
    SdkAccount& acc = SdkAccount::GetInstance();
    // From here on each call is made to leave its success and failure callbacks in place. The name
    // given to a callback begins its line, so the trace shows which of the two was run.
    acc.autoLoginAsync(false, heard<AutoLoginResult>(trace, "autoLoginSuccess"), heardFail(trace, "autoLoginFail"));
    acc.checkLoginAsync(heard<CheckLoginResult>(trace, "checkLoginSuccess"), heardFail(trace, "checkLoginFail"));
    acc.loginWithTypeAsync(LoginType::DEVICE, heard<LoginResult>(trace, "loginWithTypeAsyncSuccess"),
                           heardFail(trace, "loginWithTypeAsyncFail"));
    acc.bindWithTypeAsync(LoginType::GOOGLE_PLAY, heard<UserInfoResult>(trace, "bindWithTypeAsyncSuccess"),
                          heardFail(trace, "bindWithTypeAsyncFail"));
    acc.unbindWithTypeAsync(LoginType::GOOGLE_PLAY, heard<UserInfoResult>(trace, "unbindWithTypeAsyncSuccess"),
                            heardFail(trace, "unbindWithTypeAsyncFail"));
    acc.getUserInfoAsync(heard<UserInfoResult>(trace, "getUserInfoAsyncSuccess"), heardFail(trace, "getUserInfoAsyncFail"));
    acc.SignOut(heard<SignOutResult>(trace, "onSignOutSuccess"), heardFail(trace, "onSignOutFailed"));
    acc.GetBindTransferCode(heard<GetBindTransferCodeResult>(trace, "getBindTransferCodeSuccess"),
                            heardFail(trace, "getBindTransferCodeFail"));
    acc.GenerateTransferCode(heard<GenerateTransferCodeResult>(trace, "generateTransferCodeSuccess"),
                             heardFail(trace, "generateTransferCodeFail"));
    // Any text will do as the code, because the answer to this call is cleared away below.
    acc.BindTransferCode("code", heard<BindTransferCodeResult>(trace, "bindTransferCodeSuccess"),
                         heardFail(trace, "bindTransferCodeFail"));
    acc.BindTransferCodeAndReLogin("code", heard<LoginResult>(trace, "bindTransferCodeAndReLoginSuccess"),
                                   heardFail(trace, "bindTransferCodeAndReLoginFail"));
    // One frame more than start() takes, to leave room for the answers to the calls made above.
    stepFrames(3);
    // Without this a test would find the lines of the start and of these calls ahead of its own.
    trace.clear();
  }

  /// Sends a message to the receiver as the native side would, and runs the frame it arrives in.
  void deliver(const std::string& method, std::optional<std::string> text) {
    sim->injectMessage(method, std::move(text));
    // The message is not handled in the call that injects it. After this frame the line is in the
    // trace, and the test can read it at once.
    step();
  }

  // Set in SetUp and not owned here: it points to the simulator that install() returned.
  native::DesktopSdk* sim = nullptr;
  // Points to the component on the scene object made in SetUp, which holds it; the fixture must
  // not delete it.
  game::KelvaneSDK* sdk = nullptr;
  Trace trace;
};

}  // namespace sdk_test
