// One native message to a live SDK layer: the receiver with every listener, delegate and account
// callback set, the desktop SDK as the native side; then a frame. The input is the message name,
// a newline and the text; without a newline the text is null.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/TextAsset.h"
#include "engine/platform/NativeBridge.h"
#include "native/DesktopSdk.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkAccount.h"
#include "platform/sdk/SdkAdListeners.h"
#include "platform/sdk/SdkAds.h"

namespace {
using namespace game;

// Every listener reads every argument, so a bad value handed on shows under the sanitizers.
std::size_t seen = 0;
// A null text adds 0. When text is present its size is read through the pointer, which is what
// exposes a bad object.
void touch(const AdText& t) { seen += t ? t->size() : 0; }
// Both the info and its network name may be absent, so each is tested before the size is read.
void touch(const AdInfo& i) { seen += i && i->network ? i->network->size() : 0; }
// Adds only the lowest bit: the code is still read, but a value such as -1, huge once cast, adds
// just 1.
void touch(int code) { seen += static_cast<std::size_t>(code) & 1; }

// Implements all five listener interfaces in one type, so a single object can be registered for
// every kind of ad. Each method passes its arguments to the touch overload for their type, and the
// shared total gives those reads a use.
struct Listeners final : KelvaneSDKRewardedVideoListener,
                         KelvaneSDKInterstitialAdListener,
                         KelvaneSDKBannerAdListener,
                         KelvaneSDKAppOpenAdListener,
                         KelvaneSDKWebAdListener {
  void onRewardedVideoAdPlayStart(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  // The code arrives as text here, while the other failure callbacks that carry a code pass an
  // int; overload resolution picks the matching touch.
  void onRewardedVideoAdPlayFail(const AdText& u, const AdText& c, const AdText& m) override { touch(u), touch(c), touch(m); }
  void onRewardedVideoAdPlayClosed(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onRewardedVideoAdPlayClicked(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onRewardedVideoAdLoaded(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onRewardedVideoAdLoadFailed(const AdText& u, int c, const AdText& m) override { touch(u), touch(c), touch(m); }
  void onReward(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onInterstitialAdShow(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onInterstitialAdClose(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onInterstitialAdClick(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onInterstitialAdLoaded(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onInterstitialAdLoadFailed(const AdText& u, int c, const AdText& m) override { touch(u), touch(c), touch(m); }
  void onInterstitialAdPlayFail(const AdText& u, int c, const AdText& m) override { touch(u), touch(c), touch(m); }
  void onAdImpress(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAdClick(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAdLoaded(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAdLoadFailed(const AdText& u, int c, const AdText& m) override { touch(u), touch(c), touch(m); }
  void onAppOpenAdTimeout(const AdText& u) override { touch(u); }
  void onAppOpenAdShow(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAppOpenAdClose(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAppOpenAdClick(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAppOpenAdLoaded(const AdText& u, const AdInfo& i) override { touch(u), touch(i); }
  void onAppOpenAdLoadFailed(const AdText& u, int c, const AdText& m) override { touch(u), touch(c), touch(m); }
  // Carries no argument, so there is nothing to read; the same goes for the close and play-start
  // callbacks.
  void onWebAdLoaded() override {}
  void onWebAdLoadFailed(const AdText& m) override { touch(m); }
  void onWebAdClose() override {}
  void onWebAdPlayStart() override {}
  void onWebAdPlayFailed(const AdText& m) override { touch(m); }
  void onWebAdReward(const AdText& m) override { touch(m); }
};

// R appears only in the return type, so callers must name it, as in any<LoginResult>().
template <class R>
SdkCallback<R> any() {
  // Counts whether a result came, adding 1 or 0; its fields are not read.
  return [](const std::optional<R>& r) { seen += r.has_value(); };
}
// Serves every call that takes a failure callback. Both the state and its message may be absent,
// and either case adds 0.
SdkFailCallback anyFail() {
  return [](const std::optional<State>& s) { seen += s && s->msg ? s->msg->size() : 0; };
}

// One engine for the whole run, with the SDK started and everything listening.
struct Harness {
  std::unique_ptr<engine::Engine> engine;
  // The order matters: the engine and a scene come first, then the native side, then the SDK
  // object with its configuration, and only then the listeners and calls that need the SDK.
  // Logging is turned off first to keep stderr quiet over many inputs.
  Harness() {
    engine::log::setStderrEnabled(false);
    engine::EngineConfig config;
    config.testing = true;
    config.seed = 1;
    engine = std::make_unique<engine::Engine>(config);
    engine->scenes().createEmpty("Fuzz");
    native::DesktopSdk::install();
    KelvaneSDK* sdk = KelvaneSDK::createStartupObject();
    // An empty JSON object: valid configuration text that sets no keys. It is assigned before the
    // first frame runs.
    sdk->configText = std::make_shared<engine::TextAsset>("fuzz", "{}");
    // Shared by the five setters below, so every ad callback ends in the same object.
    auto l = std::make_shared<Listeners>();
    SdkAds& ads = SdkAdsProvider::sdkAds();
    ads.SetKelvaneSDKRewardedVideoListener(l);
    ads.SetKelvaneSDKInterstitialAdListener(l);
    ads.SetKelvaneSDKBannerAdListener(l);
    ads.SetKelvaneSDKAppOpenAdListener(l);
    ads.SetkelvaneSDKWebAdListener(l);
    ads.SetAdvertisingActiveListenter([](const AdText& t) { touch(t); });
    // Adds 1 only when a result came and it has a message; a missing result is tested first, so it
    // is never dereferenced.
    sdk->setInitSuccessDelegate([](const std::optional<InitSuccessResult>& r) { seen += r && r->msg ? 1 : 0; });
    sdk->getRemoteConfigAsync([](const std::optional<OnlineConfigResult>& r) { seen += r ? r->data.size() : 0; });
    sdk->setAppJumpDelegate([](const std::optional<JsonObject>& m) { seen += m ? m->size() : 0; });
    sdk->setShowPrivacyOptionsFormDelegate(anyFail());
    sdk->shareFacebook("https://example.com", {}, [](const std::string& s) { seen += s.size(); }, anyFail());
    sdk->SetAttributionInfoListener([](const std::optional<AttributionInfo>& a) { seen += a.has_value(); });
    SdkAccount& acc = SdkAccount::GetInstance();
    // From here each account call hands over a result callback and a failure callback, so either
    // outcome has code to run.
    acc.autoLoginAsync(false, any<AutoLoginResult>(), anyFail());
    acc.checkLoginAsync(any<CheckLoginResult>(), anyFail());
    acc.loginWithTypeAsync(LoginType::DEVICE, any<LoginResult>(), anyFail());
    acc.bindWithTypeAsync(LoginType::DEVICE, any<UserInfoResult>(), anyFail());
    acc.unbindWithTypeAsync(LoginType::DEVICE, any<UserInfoResult>(), anyFail());
    acc.getUserInfoAsync(any<UserInfoResult>(), anyFail());
    acc.SignOut(any<SignOutResult>(), anyFail());
    acc.GetBindTransferCode(any<GetBindTransferCodeResult>(), anyFail());
    acc.GenerateTransferCode(any<GenerateTransferCodeResult>(), anyFail());
    acc.BindTransferCode("c", any<BindTransferCodeResult>(), anyFail());
    acc.BindTransferCodeAndReLogin("c", any<LoginResult>(), anyFail());
    // Three frames pass before the first fuzzed message, so startup work that waits for a frame
    // gets a chance to run.
    for (int i = 0; i < 3; ++i) engine->step(1.f / 60);
  }
};
}  // namespace

// Nothing is checked explicitly: a message that is ignored or refused is a fine outcome, and a
// failure shows only as a crash or a sanitizer report.
int fuzzOne(const std::uint8_t* data, std::size_t size) {
  // Built on the first call and kept for the whole process. State left by one input is still there
  // for the next, so a failure may depend on the inputs before it and not repeat from its own
  // input alone.
  static Harness harness;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Only the first newline splits the input, so the text may hold more: "a\nb\nc" gives the name
  // "a" and the text "b\nc".
  const std::size_t newline = input.find('\n');
  // Without a newline the count is npos, and substr then takes the whole input as the name. An
  // input that starts with a newline gives an empty name.
  std::string name(input.substr(0, newline));
  std::optional<std::string> text;
  // A newline at the very end gives an empty text, which is distinct from null: "ab\n" sends "",
  // while "ab" sends no text.
  if (newline != std::string_view::npos) text = std::string(input.substr(newline + 1));
  // The receiver's object name is fixed, so the fuzzed bytes choose only the message and its text,
  // not the target.
  engine::native::sendMessage(std::string(Texts::sdkReceiverObjectName), std::move(name), std::move(text));
  // Runs one frame per input, so work the message put off until the next frame happens before the
  // following input.
  harness.engine->step(1.f / 60);
  return 0;
}
