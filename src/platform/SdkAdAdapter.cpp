/*
 * Joins the ad manager's adapter interface to the SDK ads facade in both directions. Show, hide
 * and readiness calls go out through ads(); the SDK's answers come back as listener callbacks,
 * which report() passes on as an ad format and an event type. An init call must come first, since
 * it hands over the format's handler and registers the listeners. The showing flag lives outside
 * the adapter, in a static slot, and also decides whether an app-open ad counts as ready.
 */
#include "platform/SdkAdAdapter.h"

#include "engine/core/Routine.h"
#include "engine/core/StaticRegistry.h"
#include "engine/platform/Application.h"
#include "platform/AdManager.h"
#include "platform/Texts.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/SdkAds.h"

namespace game {

namespace {
engine::StaticSlot<bool> adShowing("SdkAdAdapter.isAdShowing");
constexpr float kAppOpenClearDelay = 0.5f;

SdkAds& ads() { return SdkAdsProvider::sdkAds(); }
void setShowing(bool on) { adShowing.get() = on; }
// An absent text from the SDK becomes an empty string, so the failure reports below need no check
// of their own.
std::string textOf(const AdText& t) { return t.value_or(std::string()); }

// Runs on the ad manager's object, in real time: the game's time scale does not stretch it.
engine::Routine clearAdShowingDelayed() {
  co_await engine::secondsRealtime(kAppOpenClearDelay);
  setShowing(false);
}
}  // namespace

// The constructor is private, which rules out std::make_shared. The shared_ptr must exist before
// registerListeners() runs, because shared_from_this() needs an owner.
std::shared_ptr<SdkAdAdapter> SdkAdAdapter::create() { return std::shared_ptr<SdkAdAdapter>(new SdkAdAdapter()); }

bool SdkAdAdapter::isAdShowing() { return adShowing.get(); }

void SdkAdAdapter::registerListeners() {
  // Each of the four init calls comes through here, in whatever order the manager makes them. The
  // first one registers for all four formats, and the later ones return at once.
  if (listenersRegistered_) return;
  listenersRegistered_ = true;
  std::shared_ptr<SdkAdAdapter> self = shared_from_this();
  ads().SetKelvaneSDKAppOpenAdListener(self);
  ads().SetKelvaneSDKRewardedVideoListener(self);
  ads().SetKelvaneSDKInterstitialAdListener(self);
  ads().SetKelvaneSDKBannerAdListener(self);
}

void SdkAdAdapter::loadAndShowBanner() { ads().ShowOrReShowBanner(BannerPosition::BOTTOM); }
void SdkAdAdapter::showInterstitial() {
  setShowing(true);
  ads().ShowInterstitial(Texts::sdkDefaultAdEntry);
}
void SdkAdAdapter::showRewarded() {
  setShowing(true);
  ads().ShowReward(Texts::sdkDefaultAdEntry);
}
void SdkAdAdapter::loadRewarded() {
  // Asks the SDK for no load: it only reports an ad that is already there. When none is ready
  // nothing is reported, and the manager hears of a later one through onRewardedVideoAdLoaded.
  if (isRewardedReady()) report(AdFormat::Rewarded, AdEventType::LoadSucceeded);
}
void SdkAdAdapter::showAppOpen(float timeout) {
  // The flag goes up before the SDK is called, so a timeout reported from inside that call would
  // still leave it down.
  setShowing(true);
  ads().ShowAppOpenWithTimeout(timeout);
}
// The facade's answer may hold no value; that counts as not ready.
bool SdkAdAdapter::isInterstitialReady() { return ads().HasInterstitial().valueOr(false); }
void SdkAdAdapter::showAppOpen() { setShowing(true); }
void SdkAdAdapter::displayBanner() { ads().ShowOrReShowBanner(BannerPosition::BOTTOM); }
// The SDK is not asked whether an ad is loaded; only the editor check and the shared flag decide.
bool SdkAdAdapter::isAppOpenReady() { return !engine::Application::isEditor() && !isAdShowing(); }
bool SdkAdAdapter::isRewardedReady() { return ads().HasReward().valueOr(false); }
void SdkAdAdapter::hideBanner() { ads().HideBanner(); }

void SdkAdAdapter::initAppOpen(AdEventHandler handler) {
  // The base class gets the handler before the listeners are registered, so an event that arrives
  // during registration already has somewhere to go. The other three init methods keep the same
  // order.
  AdNetworkAdapter::initAppOpen(std::move(handler));
  registerListeners();
}
void SdkAdAdapter::initInterstitial(AdEventHandler handler) {
  AdNetworkAdapter::initInterstitial(std::move(handler));
  registerListeners();
}
void SdkAdAdapter::initRewarded(AdEventHandler handler) {
  AdNetworkAdapter::initRewarded(std::move(handler));
  registerListeners();
}
void SdkAdAdapter::initBanner(AdEventHandler handler) {
  AdNetworkAdapter::initBanner(std::move(handler));
  registerListeners();
}

// --- SDK callbacks ---

void SdkAdAdapter::onInterstitialAdShow(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onInterstitialAdClose(const AdText&, const AdInfo&) { report(AdFormat::Interstitial, AdEventType::Closed); }
void SdkAdAdapter::onInterstitialAdClick(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onInterstitialAdLoaded(const AdText&, const AdInfo&) {
  report(AdFormat::Interstitial, AdEventType::LoadSucceeded);
}
// The error code is dropped, here and in the other failure callbacks that get one; only the text
// reaches the manager.
void SdkAdAdapter::onInterstitialAdLoadFailed(const AdText&, int, const AdText& errorMsg) {
  report(AdFormat::Interstitial, AdEventType::LoadFailed, textOf(errorMsg));
}
void SdkAdAdapter::onInterstitialAdPlayFail(const AdText&, int, const AdText& errorMsg) {
  report(AdFormat::Interstitial, AdEventType::ShowFailed, textOf(errorMsg));
}

void SdkAdAdapter::onRewardedVideoAdPlayStart(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onRewardedVideoAdPlayFail(const AdText&, const AdText&, const AdText& message) {
  report(AdFormat::Rewarded, AdEventType::ShowFailed, textOf(message));
}
void SdkAdAdapter::onRewardedVideoAdPlayClosed(const AdText&, const AdInfo&) { report(AdFormat::Rewarded, AdEventType::Closed); }
void SdkAdAdapter::onRewardedVideoAdPlayClicked(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onRewardedVideoAdLoaded(const AdText&, const AdInfo&) { report(AdFormat::Rewarded, AdEventType::LoadSucceeded); }
void SdkAdAdapter::onRewardedVideoAdLoadFailed(const AdText&, int, const AdText& errorMsg) {
  report(AdFormat::Rewarded, AdEventType::LoadFailed, textOf(errorMsg));
}
// The reward is an event apart from Closed, so a closed video alone does not mean that a reward
// was earned.
void SdkAdAdapter::onReward(const AdText&, const AdInfo&) { report(AdFormat::Rewarded, AdEventType::Rewarded); }

// An impression is what counts as a successful show for a banner.
void SdkAdAdapter::onAdImpress(const AdText&, const AdInfo&) { report(AdFormat::Banner, AdEventType::ShowSucceeded); }
void SdkAdAdapter::onAdClick(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onAdLoaded(const AdText&, const AdInfo&) { report(AdFormat::Banner, AdEventType::LoadSucceeded); }
void SdkAdAdapter::onAdLoadFailed(const AdText&, int, const AdText& errorMsg) {
  report(AdFormat::Banner, AdEventType::LoadFailed, textOf(errorMsg));
}

void SdkAdAdapter::onAppOpenAdTimeout(const AdText&) {
  // Cleared before the report, so a handler that asks isAppOpenReady() is not held back by the
  // show that just timed out.
  setShowing(false);
  report(AdFormat::AppOpen, AdEventType::ShowFailed);
  setShowing(false);
}
void SdkAdAdapter::onAppOpenAdShow(const AdText&, const AdInfo&) { report(AdFormat::AppOpen, AdEventType::ShowSucceeded); }
void SdkAdAdapter::onAppOpenAdClose(const AdText&, const AdInfo&) {
  // The flag is still up while the handler runs, and stays up until the routine clears it 0.5 s
  // later. isAppOpenReady() therefore answers false during that time, which keeps a new app-open
  // ad from following directly on the closed one.
  report(AdFormat::AppOpen, AdEventType::Closed);
  if (AdManager* host = AdManager::instance()) host->startRoutine(clearAdShowingDelayed());
}
void SdkAdAdapter::onAppOpenAdClick(const AdText&, const AdInfo&) {}
void SdkAdAdapter::onAppOpenAdLoaded(const AdText&, const AdInfo&) { report(AdFormat::AppOpen, AdEventType::LoadSucceeded); }
void SdkAdAdapter::onAppOpenAdLoadFailed(const AdText&, int, const AdText& errorMsg) {
  report(AdFormat::AppOpen, AdEventType::LoadFailed, textOf(errorMsg));
}

}  // namespace game
