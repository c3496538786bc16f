/*
 * Routes each named native message to a typed call through one table of names, timings and
 * handlers. The constructor registers every row; a delivery then runs its row's handler directly
 * or posts it to the main thread. Handlers with a target look it up when they run, not at
 * registration, so a target that is gone or not set just means that nothing is called. Delegates
 * and listeners belong to the targets; the only state kept here is the slot with the current
 * receiver, filled by awake.
 */
#include "platform/sdk/KelvaneSDKCallback.h"

#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"
#include "platform/Texts.h"
#include "platform/sdk/AttributionStore.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/SdkAccount.h"
#include "platform/sdk/SdkAdListeners.h"
#include "platform/sdk/SdkAds.h"
#include "platform/sdk/SdkRecordReader.h"
#include "platform/sdk/SdkResultReaders.h"

namespace game {

namespace {
using Text = KelvaneSDKCallback::Text;
using Runs = KelvaneSDKCallback::Runs;

engine::StaticSlot<engine::Ref<KelvaneSDKCallback>> receiver("KelvaneSDKCallback.instance");

void logText(std::string_view name, const Text& t) {
  engine::log::info(std::string(Texts::sdkMessageLogPrefix) + std::string(name) + ": " + t.value_or("null"));
}
void logLine(std::string_view line) { engine::log::info(std::string(Texts::sdkMessageLogPrefix) + std::string(line)); }

// The record of a message text: a record of none for no text, nullopt (logged) for a text that
// does not read as the record.
template <class R>
std::optional<std::optional<R>> read(const Text& t) {
  // The inner optional is the record of none, so the outer one still has a value and callers go on
  // to handle none as a normal result.
  if (!t) return std::optional<R>{};
  return sdk::readRecordText<R>(*t);
}

// --- to the entry object ---

template <class R, void (KelvaneSDK::*Op)(const std::optional<R>&)>
void toEntry(std::string_view name, const Text& t) {
  logText(name, t);
  auto r = read<R>(t);
  if (!r) return;
  // The entry object is looked up only now, since a posted message can outlive it. A record of
  // none is still passed: sdkInitSuccess without text calls initSuccess with none.
  if (KelvaneSDK* sdk = KelvaneSDK::instance()) (sdk->*Op)(*r);
}

void onAppJumpCallback(std::string_view name, const Text& t) {
  logText(name, t);
  std::optional<JsonObject> map;
  std::string why;
  // Unlike in toEntry, a text that does not decode is not dropped: map is none and the entry
  // object is told so. The reason in why is not logged.
  if (t) map = json::decode<JsonObject>(*t, why);
  if (KelvaneSDK* sdk = KelvaneSDK::instance()) sdk->onAppJump(map);
}

void shareSuccess(std::string_view, const Text&) {
  if (KelvaneSDK* sdk = KelvaneSDK::instance()) sdk->shareFacebookAsyncSuccess();
}

// Takes the same path as toEntry but without logging the message; an unreadable text calls
// nothing.
void shareFail(std::string_view, const Text& t) {
  auto r = read<State>(t);
  if (!r) return;
  if (KelvaneSDK* sdk = KelvaneSDK::instance()) sdk->shareFacebookAsyncFail(*r);
}

void privacyOptionsForm(std::string_view name, const Text& t) {
  logText(name, t);
  auto r = read<State>(t);
  if (!r) return;
  KelvaneSDK* sdk = KelvaneSDK::instance();
  if (!sdk || !sdk->showPrivacyOptionsFormDelegate()) return;
  // Called through a copy: the delegate may call ShowPrivacyOptionsForm, which replaces the stored
  // one, and that must not destroy the function while it runs.
  KelvaneSDK::StateDelegate d = sdk->showPrivacyOptionsFormDelegate();
  d(*r);
}

// Only a text that reads as a record is saved (still raw), so a broken message never replaces a
// good saved one; a blank text saves nothing and clears the held record.
void setAttributionInfo(std::string_view name, const Text& t) {
  logText(name, t);
  if (!t || sdk::isBlankText(*t)) {
    AttributionStore::GetInstance().SetAttributionInfo(std::nullopt);
    return;
  }
  auto r = read<AttributionInfo>(t);
  if (!r || !*r) return;  // unreadable, or `null`: nothing saved, the store left as it is
  AttributionStore::saveAttributionText(*t);
  AttributionStore::GetInstance().SetAttributionInfo(*r);
}

// --- to the ad listeners (at once) ---

template <class L>
using Getter = std::shared_ptr<L> (SdkAds::*)() const;

// Get and Op pick the listener kind and its method at compile time, so every instantiation has the
// plain signature that the table needs. For onAdClick it fetches the banner listener, reads
// SimpleAdCallbackInfo and calls onAdClick with the unit id and the ad info.
template <class L, Getter<L> Get, void (L::*Op)(const AdText&, const AdInfo&)>
void simpleInfo(std::string_view name, const Text& t) {
  logText(name, t);
  std::shared_ptr<L> listener = (SdkAdsProvider::sdkAds().*Get)();
  // Without a listener the text is logged but not read. The shared_ptr keeps the listener alive
  // through the call even if the call sets another one.
  if (!listener) return;
  auto r = read<SimpleAdCallbackInfo>(t);
  if (r && *r) ((*listener).*Op)((*r)->unitId, (*r)->callbackInfo);
}

template <class L, Getter<L> Get, void (L::*Op)(const AdText&, int, const AdText&)>
void failedInfo(std::string_view name, const Text& t) {
  logText(name, t);
  std::shared_ptr<L> listener = (SdkAdsProvider::sdkAds().*Get)();
  if (!listener) return;
  auto r = read<KelvaneAdFailedInfo>(t);
  if (r && *r) ((*listener).*Op)((*r)->unitId, (*r)->errorCode, (*r)->errorMsg);
}

// Not an instantiation of failedInfo, because the record differs and this listener method takes
// the code as text, not as an int.
void rewardedPlayFail(std::string_view name, const Text& t) {
  logText(name, t);
  auto listener = SdkAdsProvider::sdkAds().GetKelvaneSDKRewardedVideoListener();
  if (!listener) return;
  auto r = read<SimpleAdCallbackFailInfo>(t);
  if (r && *r) listener->onRewardedVideoAdPlayFail((*r)->unitId, (*r)->code, (*r)->message);
}

void appOpenTimeout(std::string_view name, const Text& t) {
  logText(name, t);
  auto listener = SdkAdsProvider::sdkAds().GetKelvaneSDKAppOpenAdListener();
  if (!listener) return;
  auto r = read<SimpleAdCallbackInfo>(t);
  if (r && *r) listener->onAppOpenAdTimeout((*r)->unitId);
}

void logOnly(std::string_view name, const Text& t) { logText(name, t); }

void adActive(std::string_view, const Text& t) {
  std::string line(Texts::sdkAdActiveFormat);
  // The format text must contain {0}: replace throws std::out_of_range when find returns npos.
  line.replace(line.find("{0}"), 3, t.value_or("null"));
  logLine(line);
  const SdkAds::ActiveListener& listener = SdkAdsProvider::sdkAds().GetAdvertisingActiveListener();
  if (listener) {
    // The call goes through a copy, which stays whole if the listener sets a new one while it
    // runs.
    SdkAds::ActiveListener call = listener;
    call(t);
  }
}

// Line is a reference parameter because a std::string_view cannot be a template argument by value;
// it must name an object with static storage. The fixed line is logged in place of the message's
// name and text.
template <std::string_view const& Line, void (KelvaneSDKWebAdListener::*Op)()>
void webNoText(std::string_view, const Text&) {
  logLine(Line);
  if (auto listener = SdkAdsProvider::sdkAds().getKelvaneSDKWebAdListener()) ((*listener).*Op)();
}

// The text is passed on raw, with none for a missing one, so these listeners do their own reading.
template <void (KelvaneSDKWebAdListener::*Op)(const AdText&)>
void webText(std::string_view name, const Text& t) {
  logText(name, t);
  if (auto listener = SdkAdsProvider::sdkAds().getKelvaneSDKWebAdListener()) ((*listener).*Op)(t);
}

// --- to the account callbacks (dispatcher, no log line: results carry tokens and codes) ---

template <class R>
using PairOf = SdkCallbackPair<R> SdkAccount::Pairs::*;

// Pair selects the operation's callbacks, and its type ties R to them, so a row with the wrong
// record does not compile.
template <class R, PairOf<R> Pair>
void accountSuccess(std::string_view, const Text& t) {
  // A copy is taken, so the callback may start the same operation again and replace the pair while
  // it runs. The pair is not cleared here; a second message calls it again.
  SdkCallback<R> callback = (SdkAccount::GetInstance().pairs().*Pair).success;
  if (!callback) return;
  if (auto r = read<R>(t)) callback(*r);
}

// R is needed only to name the pair; the record read is State for each operation.
template <class R, PairOf<R> Pair>
void accountFail(std::string_view, const Text& t) {
  SdkFailCallback callback = (SdkAccount::GetInstance().pairs().*Pair).fail;
  if (!callback) return;
  if (auto r = read<State>(t)) callback(*r);
}

using RV = KelvaneSDKRewardedVideoListener;
using IA = KelvaneSDKInterstitialAdListener;
using BA = KelvaneSDKBannerAdListener;
using AO = KelvaneSDKAppOpenAdListener;
using WA = KelvaneSDKWebAdListener;
using P = SdkAccount::Pairs;
constexpr Getter<RV> rv = &SdkAds::GetKelvaneSDKRewardedVideoListener;
constexpr Getter<IA> ia = &SdkAds::GetKelvaneSDKInterstitialAdListener;
constexpr Getter<BA> ba = &SdkAds::GetKelvaneSDKBannerAdListener;
constexpr Getter<AO> ao = &SdkAds::GetKelvaneSDKAppOpenAdListener;
constexpr Runs now = Runs::AtOnce;
constexpr Runs later = Runs::Dispatcher;

// The success and the fail row of an account operation must name the same pair, or an answer
// reaches another operation's callback. The compiler cannot tell pairs of one record type apart:
// bind, unbind and userInfo all use UserInfoResult.
const KelvaneSDKCallback::Message table[] = {
    // The entry object.
    {"sdkInitSuccess", later, &toEntry<InitSuccessResult, &KelvaneSDK::initSuccess>},
    {"onlineConfigComplete", now, &toEntry<OnlineConfigResult, &KelvaneSDK::fetchComplete>},
    {"onAppJumpCallback", later, &onAppJumpCallback},
    {"shareFacebookAsyncSuccess", later, &shareSuccess},
    {"shareFacebookAsyncFail", later, &shareFail},
    {"onShowPrivacyOptionsForm", later, &privacyOptionsForm},
    {"setAttributionInfo", later, &setAttributionInfo},
    // Banner ads and the ad-active message.
    {"onAdLoaded", now, &simpleInfo<BA, ba, &BA::onAdLoaded>},
    {"onAdLoadFailed", now, &failedInfo<BA, ba, &BA::onAdLoadFailed>},
    {"onAdImpress", now, &simpleInfo<BA, ba, &BA::onAdImpress>},
    {"onAdClick", now, &simpleInfo<BA, ba, &BA::onAdClick>},
    {"onAdActive", now, &adActive},
    // Rewarded video.
    {"onReward", now, &simpleInfo<RV, rv, &RV::onReward>},
    {"onRewardedVideoAdLoaded", now, &simpleInfo<RV, rv, &RV::onRewardedVideoAdLoaded>},
    {"onRewardedVideoAdLoadFailed", now, &failedInfo<RV, rv, &RV::onRewardedVideoAdLoadFailed>},
    {"onRewardedVideoAdPlayStart", now, &simpleInfo<RV, rv, &RV::onRewardedVideoAdPlayStart>},
    {"onRewardedVideoAdPlayFail", now, &rewardedPlayFail},
    {"onRewardedVideoAdPlayClicked", now, &simpleInfo<RV, rv, &RV::onRewardedVideoAdPlayClicked>},
    {"onRewardedVideoAdPlayClosed", now, &simpleInfo<RV, rv, &RV::onRewardedVideoAdPlayClosed>},
    // Interstitials.
    {"onInterstitialAdLoaded", now, &simpleInfo<IA, ia, &IA::onInterstitialAdLoaded>},
    {"onInterstitialAdLoadFailed", now, &failedInfo<IA, ia, &IA::onInterstitialAdLoadFailed>},
    {"onInterstitialAdShow", now, &simpleInfo<IA, ia, &IA::onInterstitialAdShow>},
    {"onInterstitialAdPlayFail", now, &failedInfo<IA, ia, &IA::onInterstitialAdPlayFail>},
    {"onInterstitialAdClick", now, &simpleInfo<IA, ia, &IA::onInterstitialAdClick>},
    {"onInterstitialAdClose", now, &simpleInfo<IA, ia, &IA::onInterstitialAdClose>},
    // App-open ads: their play failure reaches no listener.
    {"onAppOpenAdLoaded", now, &simpleInfo<AO, ao, &AO::onAppOpenAdLoaded>},
    {"onAppOpenAdLoadFailed", now, &failedInfo<AO, ao, &AO::onAppOpenAdLoadFailed>},
    {"onAppOpenAdShow", now, &simpleInfo<AO, ao, &AO::onAppOpenAdShow>},
    {"onAppOpenAdPlayFail", now, &logOnly},
    {"onAppOpenAdClick", now, &simpleInfo<AO, ao, &AO::onAppOpenAdClick>},
    {"onAppOpenAdClose", now, &simpleInfo<AO, ao, &AO::onAppOpenAdClose>},
    {"onAppOpenAdTimeout", now, &appOpenTimeout},
    // Web ads.
    {"onWebAdLoaded", now, &webNoText<Texts::sdkWebAdLoadedLine, &WA::onWebAdLoaded>},
    {"onWebAdLoadFailed", now, &webText<&WA::onWebAdLoadFailed>},
    {"onWebAdPlayStart", now, &webNoText<Texts::sdkWebAdPlayStartLine, &WA::onWebAdPlayStart>},
    {"onWebAdPlayFailed", now, &webText<&WA::onWebAdPlayFailed>},
    {"onWebAdReward", now, &webText<&WA::onWebAdReward>},
    {"onWebAdClose", now, &webNoText<Texts::sdkWebAdCloseLine, &WA::onWebAdClose>},
    // Account results.
    {"autoLoginSuccess", later, &accountSuccess<AutoLoginResult, &P::autoLogin>},
    {"autoLoginFail", later, &accountFail<AutoLoginResult, &P::autoLogin>},
    {"checkLoginSuccess", later, &accountSuccess<CheckLoginResult, &P::loginCheck>},
    {"checkLoginFail", later, &accountFail<CheckLoginResult, &P::loginCheck>},
    {"loginWithTypeAsyncSuccess", later, &accountSuccess<LoginResult, &P::login>},
    {"loginWithTypeAsyncFail", later, &accountFail<LoginResult, &P::login>},
    {"bindWithTypeAsyncSuccess", later, &accountSuccess<UserInfoResult, &P::bind>},
    {"bindWithTypeAsyncFail", later, &accountFail<UserInfoResult, &P::bind>},
    {"unbindWithTypeAsyncSuccess", later, &accountSuccess<UserInfoResult, &P::unbind>},
    {"unbindWithTypeAsyncFail", later, &accountFail<UserInfoResult, &P::unbind>},
    {"getUserInfoAsyncSuccess", later, &accountSuccess<UserInfoResult, &P::userInfo>},
    {"getUserInfoAsyncFail", later, &accountFail<UserInfoResult, &P::userInfo>},
    {"onSignOutSuccess", later, &accountSuccess<SignOutResult, &P::signOut>},
    {"onSignOutFailed", later, &accountFail<SignOutResult, &P::signOut>},
    {"getBindTransferCodeSuccess", later, &accountSuccess<GetBindTransferCodeResult, &P::bindCode>},
    {"getBindTransferCodeFail", later, &accountFail<GetBindTransferCodeResult, &P::bindCode>},
    {"generateTransferCodeSuccess", later, &accountSuccess<GenerateTransferCodeResult, &P::newTransferCode>},
    {"generateTransferCodeFail", later, &accountFail<GenerateTransferCodeResult, &P::newTransferCode>},
    {"bindTransferCodeSuccess", later, &accountSuccess<BindTransferCodeResult, &P::transferCode>},
    {"bindTransferCodeFail", later, &accountFail<BindTransferCodeResult, &P::transferCode>},
    {"bindTransferCodeAndReLoginSuccess", later, &accountSuccess<LoginResult, &P::transferCodeAndLogin>},
    {"bindTransferCodeAndReLoginFail", later, &accountFail<LoginResult, &P::transferCodeAndLogin>},
};
}  // namespace

KelvaneSDKCallback::KelvaneSDKCallback() {
  for (const Message& m : table) {
    // m refers to a row of the static table, so the reference stays valid for as long as the
    // handler is registered.
    handleNative(std::string(m.name), [&m](const Text& text) {
      // A posted task needs its own copy of the text, because the parameter is only a reference
      // that belongs to the delivery.
      if (m.runs == Runs::AtOnce)
        m.handle(m.name, text);
      else
        engine::MainThread::post([&m, text] { m.handle(m.name, text); });
    });
  }
}

void KelvaneSDKCallback::awake() { receiver.get() = engine::Ref<KelvaneSDKCallback>(*this); }

// has() is asked first, so a call before any receiver has woken gives null; after that the Ref
// decides.
KelvaneSDKCallback* KelvaneSDKCallback::instance() { return receiver.has() ? receiver.get().get() : nullptr; }

std::span<const KelvaneSDKCallback::Message> KelvaneSDKCallback::messages() { return table; }

}  // namespace game
